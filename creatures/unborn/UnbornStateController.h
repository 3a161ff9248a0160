#pragma once

#include "creatures/common/CreatureStateController.h"
#include "creatures/unborn/UnbornEvent.h"

class Unborn;

/// One behaviour state of an unborn. Its states are made once and reused.
class UnbornStateController : public CreatureStateController<Unborn, 0>
{
protected:
	/// The skeleton mirrored for the movement's facing.
	void faceMovement();
	/// The unborn's damage rule for event 0; true when the event was damage.
	bool handleDamage(int event, void* argument);
};
