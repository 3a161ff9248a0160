#include "creatures/spider/SpiderWaitingStateController.h"

#include "creatures/spider/Spider.h"
#include "media/sound/BaseSound.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

void SpiderWaitingStateController::enter()
{
	setDirection(facing());
	playAnimation("Wait", true);
	if (_skeleton)
		_skeleton->setCompleteListener([this](int track, int) {
			if (track == 0 && _spider->waitCycleCallback)
				_spider->waitCycleCallback();
		});
}

void SpiderWaitingStateController::update(float dt)
{
	alignBodyToGravity();
	if (_movement)
		_movement->update(dt);
	if (!hasGround())
		_spider->setFallingState();
}

void SpiderWaitingStateController::exit()
{
	SpiderStateController::exit();
	if (BaseSound* sound = _spider->getWaitSound())
		sound->setParameterValue("progression", 1.0f);
}

void SpiderWaitingStateController::handleEvent(int event, void* argument)
{
	switch (event)
	{
	case SpiderEvent::MoveLeft:
	case SpiderEvent::MoveRight:
	{
		const int side = event == SpiderEvent::MoveLeft ? 1 : 2;
		if (facing() != side)
			_spider->setTurnState();
		else if (!isBlocked(side))
			_spider->setMovingState(speedKindOf(argument));
		break;
	}
	case SpiderEvent::Attack:
		_spider->setAttackState();
		break;
	default:
		break;
	}
}

int SpiderWaitingStateController::getStateId() const
{
	return SpiderStateId::Waiting;
}
