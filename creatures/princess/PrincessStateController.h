#pragma once

#include "creatures/common/CreatureStateController.h"
#include "creatures/princess/PrincessEvent.h"

class Princess;

/// One behaviour state of the princess companion. Her states are made once and reused.
class PrincessStateController : public CreatureStateController<Princess, PrincessStateId::None>
{
public:
	void update(float dt) override { defaultUpdate(dt); }

protected:
	/// The skeleton mirrored for the movement's facing.
	void faceMovement();
	/// A player blow of some damage: the damaged callback, then TakeDamage. True for event 2.
	bool handleDamage(int event, void* argument);
	/// Events 0 and 1: that facing, then Walk. True when handled.
	bool faceAndWalk(int event);
};
