/*
 * Loops Wait until an event moves the unborn on: damage goes to the shared rule first, a move or
 * punch order changes state, and other events, JumpAttack among them, are dropped.
 */
#include "creatures/unborn/UnbornStandingStateController.h"

#include "creatures/unborn/Unborn.h"
#include "creatures/unborn/UnbornNames.h"

void UnbornStandingStateController::update(float dt)
{
	defaultUpdate(dt);
}

void UnbornStandingStateController::enter()
{
	play(UnbornAnimation::Wait, true);
	faceMovement();
}

void UnbornStandingStateController::exit()
{
}

void UnbornStandingStateController::handleEvent(int event, void* argument)
{
	if (handleDamage(event, argument))
		return;
	switch (event)
	{
	case UnbornEvent::MoveLeft:
	case UnbornEvent::MoveRight:
		owner->setMovingState(event, Unborn::speedFactorOf(argument));
		break;
	case UnbornEvent::SimpleAttack:
		owner->setAttackSimpleState();
		break;
	default:
		break;
	}
}
