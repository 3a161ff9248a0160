#include "creatures/spider/SpiderFallingStateController.h"

#include "creatures/spider/Spider.h"
#include "world/movement/BodyMovementController.h"

void SpiderFallingStateController::enter()
{
	playAnimation("Fall", true);
}

void SpiderFallingStateController::update(float dt)
{
	alignBodyToGravity();
	if (!_movement)
		return;
	_movement->update(dt);
	if (_movement->hitBelow)
		_spider->setLandingState();
}

void SpiderFallingStateController::exit() {}

int SpiderFallingStateController::getStateId() const
{
	return SpiderStateId::Falling;
}
