/*
 * Moves the spider the way it faces, walking or running, until a wall, a lost footing or an event
 * ends it. Each update sets the input from the facing, steps the movement and then checks wall and
 * ground. Events change the pace or switch the state.
 */
#include "creatures/spider/SpiderMovingStateController.h"

#include "creatures/spider/Spider.h"
#include "media/sound/BaseSound.h"
#include "world/movement/BodyMovementController.h"

SpiderMovingStateController::SpiderMovingStateController(int requestedKind) : _requestedKind(requestedKind) {}

void SpiderMovingStateController::enter()
{
	setDirection(facing());
	setSpeedKind(_requestedKind);
	Spider* spider = owner;
	onEvent([spider](const std::string& name) {
		if (name == "Step")
			if (BaseSound* sound = spider->getFootstepSound())
				sound->start();
	});
}

void SpiderMovingStateController::setSpeedKind(int kind)
{
	// The mode check keeps a repeated order from restarting the animation: a second 5 while
	// walking changes nothing, while a 10 switches to "MoveFast" and the run speed.
	if (kind == SpiderSpeed::Walk && _mode != 1)
	{
		_mode = 1;
		play("Move", true);
		if (movement)
			movement->moveSpeed = owner->getSpeed();
	}
	else if (kind == SpiderSpeed::Run && _mode != 2)
	{
		_mode = 2;
		play("MoveFast", true);
		if (movement)
			movement->moveSpeed = owner->getRunSpeed();
	}
}

void SpiderMovingStateController::update(float dt)
{
	alignBodyToGravity();
	if (!movement)
		return;
	const int side = facing();
	if (side == 1)
		movement->horizontalInput = -1.0f;
	else if (side == 2)
		movement->horizontalInput = 1.0f;
	movement->update(dt);
	// Both switches may come in one step: the wall first, then the fall.
	Spider* spider = owner;
	// Owner and ground are read before the first switch, so the fall check does not depend on this
	// state once waiting has replaced it.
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
	// An order to the other side only starts a turn. The turn ends in waiting and the speed kind
	// is not kept, so moving off takes another move event.
	case SpiderEvent::MoveLeft:
		if (facing() == 1)
			setSpeedKind(speedKindOf(argument));
		else
			owner->setTurnState();
		break;
	case SpiderEvent::MoveRight:
		if (facing() == 2)
			setSpeedKind(speedKindOf(argument));
		else
			owner->setTurnState();
		break;
	case SpiderEvent::Stop:
		owner->setWaitingState();
		break;
	case SpiderEvent::Attack:
		owner->setAttackState();
		break;
	default:
		break;
	}
}

int SpiderMovingStateController::getStateId() const
{
	return _mode == 1 ? SpiderStateId::Moving : SpiderStateId::MovingFast;
}
