#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A plain mushroom growing out of the ground.
class Mushroom final : public DefaultWorldObject
{
public:
	Mushroom() = default;
	~Mushroom() override = default;
	Mushroom(const Mushroom&) = delete;
	Mushroom& operator=(const Mushroom&) = delete;

	int getType() override;
};
