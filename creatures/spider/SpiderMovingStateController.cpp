#include "creatures/spider/SpiderMovingStateController.h"

#include "creatures/spider/Spider.h"
#include "media/sound/BaseSound.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

SpiderMovingStateController::SpiderMovingStateController(int requestedKind) : _requestedKind(requestedKind) {}

void SpiderMovingStateController::enter()
{
	setDirection(facing());
	setSpeedKind(_requestedKind);
	if (_skeleton)
		_skeleton->setEventListener([this](int, const skeleton::Event* event) {
			if (event && event->getName() == "Step")
				if (BaseSound* sound = _spider->getFootstepSound())
					sound->start();
		});
}

void SpiderMovingStateController::setSpeedKind(int kind)
{
	if (kind == SpiderSpeed::Walk && _mode != 1)
	{
		_mode = 1;
		playAnimation("Move", true);
		if (_movement)
			_movement->moveSpeed = _spider->getSpeed();
	}
	else if (kind == SpiderSpeed::Run && _mode != 2)
	{
		_mode = 2;
		playAnimation("MoveFast", true);
		if (_movement)
			_movement->moveSpeed = _spider->getRunSpeed();
	}
}

void SpiderMovingStateController::update(float dt)
{
	alignBodyToGravity();
	if (!_movement)
		return;
	const int side = facing();
	if (side == 1)
		_movement->horizontalInput = -1.0f;
	else if (side == 2)
		_movement->horizontalInput = 1.0f;
	_movement->update(dt);
	Spider* spider = _spider;
	const bool ground = hasGround();
	if (isBlocked(side))
		spider->setWaitingState();
	if (!ground)
		spider->setFallingState();
}

void SpiderMovingStateController::handleEvent(int event, void* argument)
{
	switch (event)
	{
	case SpiderEvent::MoveLeft:
		if (facing() == 1)
			setSpeedKind(speedKindOf(argument));
		else
			_spider->setTurnState();
		break;
	case SpiderEvent::MoveRight:
		if (facing() == 2)
			setSpeedKind(speedKindOf(argument));
		else
			_spider->setTurnState();
		break;
	case SpiderEvent::Stop:
		_spider->setWaitingState();
		break;
	case SpiderEvent::Attack:
		_spider->setAttackState();
		break;
	default:
		break;
	}
}

int SpiderMovingStateController::getStateId() const
{
	return _mode == 1 ? SpiderStateId::Moving : SpiderStateId::MovingFast;
}
