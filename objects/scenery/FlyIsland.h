#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A small island floating in the sky of a planet level, near the gravity points.
class FlyIsland final : public DefaultWorldObject
{
public:
	FlyIsland() = default;
	~FlyIsland() override = default;
	FlyIsland(const FlyIsland&) = delete;
	FlyIsland& operator=(const FlyIsland&) = delete;

	int getType() override;
};
