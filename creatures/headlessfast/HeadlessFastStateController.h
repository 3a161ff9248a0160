#pragma once

#include "creatures/common/CreatureStateController.h"
#include "creatures/headlessfast/HeadlessFastEvent.h"

class HeadlessFast;

/// One behaviour state of a fast headless; the states that can be hurt run the shared damage
/// rule first.
class HeadlessFastStateController : public CreatureStateController<HeadlessFast, HeadlessFastStateId::None>
{
public:
	/// The damage rule; true when it consumed the event.
	bool handleCommonEvent(int event, void* argument);

protected:
	void faceMovement();
};
