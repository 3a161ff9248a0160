/*
 * Plays TakeDamage once; the animation's completion, not a timer in update, brings the unborn back
 * to standing.
 */
#include "creatures/unborn/UnbornTakeDamageStateController.h"

#include "creatures/unborn/Unborn.h"
#include "creatures/unborn/UnbornNames.h"

void UnbornTakeDamageStateController::update(float dt)
{
	defaultUpdate(dt);
}

void UnbornTakeDamageStateController::enter()
{
	play(UnbornAnimation::TakeDamage, false);
	Unborn* unborn = owner;
	onCompleteOf(UnbornAnimation::TakeDamage, [unborn] { unborn->setStandingState(); });
}

void UnbornTakeDamageStateController::exit()
{
	defaultExit();
}
