#pragma once

#include "creatures/common/CreatureStateController.h"
#include "creatures/headless/HeadlessEvent.h"

class Headless;

/// One behaviour state of a headless. Every state that can be hurt runs the shared damage rule
/// first and handles its own commands only when the rule did not take the event.
class HeadlessStateController : public CreatureStateController<Headless, HeadlessStateId::None>
{
public:
	/// The damage rule; true when it consumed the event (every damage event, whatever came of it).
	bool handleCommonEvent(int event, void* argument);

protected:
	/// setDirection with the movement's facing.
	void faceMovement();
};
