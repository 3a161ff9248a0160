/*
 * Loops Fall until the movement controller reports a hit below, then switches to landing; without
 * a movement controller that switch does not happen.
 */
#include "creatures/spider/SpiderFallingStateController.h"

#include "creatures/spider/Spider.h"
#include "world/movement/BodyMovementController.h"

void SpiderFallingStateController::enter()
{
	play("Fall", true);
}

void SpiderFallingStateController::update(float dt)
{
	defaultUpdate(dt);
	if (movement && movement->hitBelow)
		owner->setLandingState();
}

void SpiderFallingStateController::exit() {}

int SpiderFallingStateController::getStateId() const
{
	return SpiderStateId::Falling;
}
