/*
 * Plays the dash once, moving at dash speed only between its dash_start and dash_stop events, then
 * reports the end and returns to standing.
 */
#include "creatures/headlessfast/HeadlessFastDashStateController.h"

#include "creatures/headlessfast/HeadlessFast.h"
#include "world/movement/BodyMovementController.h"

void HeadlessFastDashStateController::update(float dt)
{
	gatedWalkingUpdate(dt, moving);
}

void HeadlessFastDashStateController::enter()
{
	faceMovement();
	if (movement)
		movement->moveSpeed = owner->getDashSpeed();
	play("Dash", false);
	onEvent([this](const std::string& name) {
		if (name == "dash_start")
		{
			owner->startDashDust();
			moving = true;
		}
		else if (name == "dash_stop")
		{
			owner->stopDashDust();
			moving = false;
		}
	});
	// The callback uses this copy, not the state object, which setStandingState() replaces.
	HeadlessFast* headless = owner;
	onCompleteOf("Dash", [headless] {
		if (headless->onDashFinished)
			headless->onDashFinished();
		headless->setStandingState();
	});
}

void HeadlessFastDashStateController::exit()
{
	defaultExit();
	// A dash cut short may never reach dash_stop, so its dust is stopped here too.
	owner->stopDashDust();
}

void HeadlessFastDashStateController::handleEvent(int event, void* argument)
{
	handleCommonEvent(event, argument);
}
