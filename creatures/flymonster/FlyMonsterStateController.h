#pragma once

#include "creatures/common/CreatureStateController.h"
#include "creatures/flymonster/FlyMonsterEvent.h"

class FlyMonster;

/// One behaviour state of a fly monster. Its states are made once and reused.
class FlyMonsterStateController : public CreatureStateController<FlyMonster, FlyMonsterStateId::None>
{
public:
	void update(float dt) override { defaultUpdate(dt); }

protected:
	void faceMovement();
	/// The hit rule for event 7; true when the event was damage.
	bool takeHit(int event, void* argument);
	/// Events 0 and 1: that facing, then Walk. True when handled.
	bool faceAndWalk(int event);
};
