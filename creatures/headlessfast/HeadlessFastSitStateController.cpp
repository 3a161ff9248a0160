/*
 * Holds a looping sit until Stop arrives, then plays the rise once and lets its completion hand
 * over to standing.
 */
#include "creatures/headlessfast/HeadlessFastSitStateController.h"

#include "creatures/headlessfast/HeadlessFast.h"

void HeadlessFastSitStateController::update(float dt)
{
	defaultUpdate(dt);
}

void HeadlessFastSitStateController::enter()
{
	play("Sit", true);
	faceMovement();
	onCompleteOf("GetUp", [this] {
		if (gettingUp)
			owner->setStandingState();
	});
}

void HeadlessFastSitStateController::exit()
{
	completionOnlyExit();
}

void HeadlessFastSitStateController::handleEvent(int event, void* argument)
{
	if (handleCommonEvent(event, argument))
		return;
	// A second Stop during the rise is ignored, so GetUp is requested only once.
	if (event == HeadlessFastEvent::Stop && !gettingUp)
	{
		gettingUp = true;
		play("GetUp", false);
	}
}
