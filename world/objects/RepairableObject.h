#pragma once

#include <box2d/b2_math.h>

/// A broken structure (ladder, floor, phantom lift) that the player's lit light aura repairs.
class RepairableObject
{
public:
	/// Starts a repair; ignored while one runs.
	virtual void repair() = 0;
	/// World position in metres, measured against the aura's radius.
	virtual b2Vec2 getRepairPosition() = 0;
	b2Vec2 getPosition() { return getRepairPosition(); }

protected:
	~RepairableObject() = default;
};
