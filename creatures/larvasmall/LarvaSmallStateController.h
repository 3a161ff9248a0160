#pragma once

#include "creatures/common/CreatureStateController.h"
#include "creatures/larvasmall/LarvaSmallEvent.h"

class LarvaSmall;

/// One behaviour state of a small larva; a new one is made at every switch.
class LarvaSmallStateController : public CreatureStateController<LarvaSmall, LarvaSmallStateId::NoController>
{
public:
	void update(float dt) override { defaultUpdate(dt); }

protected:
	/// The larva's hit rule for event 0; true when the event was consumed.
	bool takeHit(int event, void* argument);
	void faceMovement();
};
