/*
 * Loops the sitting animation until a stop event, then gets up and stands.
 */
#include "creatures/headless/HeadlessSitStateController.h"

#include "creatures/headless/Headless.h"

void HeadlessSitStateController::update(float dt)
{
	defaultUpdate(dt);
}

void HeadlessSitStateController::enter()
{
	play("Sit", true);
	faceMovement();
	onCompleteOf("GetUp", [this] {
		if (gettingUp)
			owner->setStandingState();
	});
}

void HeadlessSitStateController::exit()
{
	completionOnlyExit();
}

void HeadlessSitStateController::handleEvent(int event, void* argument)
{
	if (handleCommonEvent(event, argument))
		return;
	// The alert handler sends a stop on each update until the headless stands; without the flag,
	// each would restart the animation.
	if (event == HeadlessEvent::Stop && !gettingUp)
	{
		gettingUp = true;
		play("GetUp", false);
	}
}
