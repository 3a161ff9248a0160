#pragma once

#include "world/objects/DefaultWorldObject.h"

/// The hero's bed inside the house.
class PlayerBed final : public DefaultWorldObject
{
public:
	PlayerBed() = default;
	~PlayerBed() override = default;
	PlayerBed(const PlayerBed&) = delete;
	PlayerBed& operator=(const PlayerBed&) = delete;

	int getType() override;
};
