#pragma once

#include "objects/repairables/RepairableStructure.h"

/// A broken ladder that the light aura makes climbable for a while.
class Ladder final : public RepairableStructure
{
public:
	Ladder();
	~Ladder() override = default;
	Ladder(const Ladder&) = delete;
	Ladder& operator=(const Ladder&) = delete;

	int getType() override;
	bool hasPhysicsState() override { return false; }
};
