/*
 * Carries the unborn left or right at one of two paces. Move events end in setMove, which turns
 * the unborn each time but changes gait only when the pace differs. Stop and the attack events
 * lead out to other states.
 */
#include "creatures/unborn/UnbornMovingStateController.h"

#include "creatures/unborn/Unborn.h"
#include "creatures/unborn/UnbornNames.h"
#include "world/movement/BodyMovementController.h"

void UnbornMovingStateController::setMove(int newDirection, float newFactor)
{
	direction = newDirection;
	speedFactor = newFactor;
	if (movement)
		movement->facing = direction;
	setDirection(direction);
	// Exactly these two paces; anything else leaves the gait as it is.
	if (newFactor == 0.5f && mode != 1)
	{
		// Remembered so that the same pace sent again doesn't restart the animation.
		mode = 1;
		if (movement)
			movement->moveSpeed = 2.5f;
		play(UnbornAnimation::Walk, true);
	}
	else if (newFactor == 1.0f && mode != 2)
	{
		mode = 2;
		if (movement)
			movement->moveSpeed = 7.3f;
		play(UnbornAnimation::Run, true);
	}
}

void UnbornMovingStateController::update(float dt)
{
	walkingUpdate(dt);
}

void UnbornMovingStateController::enter()
{
	setMove(direction, speedFactor);
}

void UnbornMovingStateController::exit()
{
	// Makes the next entry set speed and animation afresh. A lunge leaves moveSpeed at 12.5, and a
	// kept mode 2 would skip setting 7.3.
	mode = 0;
	defaultExit();
}

void UnbornMovingStateController::handleEvent(int event, void* argument)
{
	if (handleDamage(event, argument))
		return;
	switch (event)
	{
	case UnbornEvent::MoveLeft:
	case UnbornEvent::MoveRight:
		// The event numbers double as facings: 1 left, 2 right.
		setMove(event, Unborn::speedFactorOf(argument));
		break;
	case UnbornEvent::Stop:
		owner->setStandingState();
		break;
	case UnbornEvent::SimpleAttack:
		owner->setAttackSimpleState();
		break;
	case UnbornEvent::JumpAttack:
		owner->setAttackJumpState();
		break;
	default:
		break;
	}
}
