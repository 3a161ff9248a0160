#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A stretch of ground drawn over the planet's surface.
class Ground final : public DefaultWorldObject
{
public:
	Ground() = default;
	~Ground() override = default;
	Ground(const Ground&) = delete;
	Ground& operator=(const Ground&) = delete;

	int getType() override;
};
