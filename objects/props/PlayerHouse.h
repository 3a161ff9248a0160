#pragma once

#include "world/objects/DefaultWorldObject.h"

/// The hero's little house on the first planet, with its lit windows.
class PlayerHouse final : public DefaultWorldObject
{
public:
	PlayerHouse() = default;
	~PlayerHouse() override = default;
	PlayerHouse(const PlayerHouse&) = delete;
	PlayerHouse& operator=(const PlayerHouse&) = delete;

	int getType() override;
};
