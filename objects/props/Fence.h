#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A stretch of wooden picket fence.
class Fence final : public DefaultWorldObject
{
public:
	Fence() = default;
	~Fence() override = default;
	Fence(const Fence&) = delete;
	Fence& operator=(const Fence&) = delete;

	int getType() override;
};
