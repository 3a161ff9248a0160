/*
 * Plays the flinch once and goes back to standing when it completes; meanwhile events reach only
 * the shared damage rule, so commands have no effect.
 */
#include "creatures/headless/HeadlessTakeDamageStateController.h"

#include "creatures/headless/Headless.h"

void HeadlessTakeDamageStateController::update(float dt)
{
	defaultUpdate(dt);
}

void HeadlessTakeDamageStateController::enter()
{
	play("TakeDamage", false);
	onCompleteOf("TakeDamage", [this] { owner->setStandingState(); });
}

void HeadlessTakeDamageStateController::exit()
{
	completionOnlyExit();
}

void HeadlessTakeDamageStateController::handleEvent(int event, void* argument)
{
	handleCommonEvent(event, argument);
}
