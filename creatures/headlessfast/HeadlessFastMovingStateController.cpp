/*
 * Walks the creature at its own walk speed in the direction it was built with, and returns it to
 * standing once the side it faces reports a hit. Move events turn it without leaving the state,
 * while stop, attack and dash leave it through the owner.
 */
#include "creatures/headlessfast/HeadlessFastMovingStateController.h"

#include "creatures/headlessfast/HeadlessFast.h"
#include "world/movement/BodyMovementController.h"

void HeadlessFastMovingStateController::update(float dt)
{
	walkingUpdate(dt);
	if (!movement)
		return;
	// Only the side being faced counts, so facing 1 with only hitRight set keeps walking.
	if ((movement->facing == 1 && movement->hitLeft) || (movement->facing == 2 && movement->hitRight))
		owner->setStandingState();
}

void HeadlessFastMovingStateController::enter()
{
	play("Walk", true);
	if (movement)
	{
		// Set before faceMovement, which reads this facing back to turn the creature.
		movement->facing = direction;
		movement->moveSpeed = owner->getWalkSpeed();
	}
	faceMovement();
}

void HeadlessFastMovingStateController::exit()
{
}

void HeadlessFastMovingStateController::handleEvent(int event, void* argument)
{
	if (handleCommonEvent(event, argument))
		return;
	switch (event)
	{
	case HeadlessFastEvent::MoveLeft:
	case HeadlessFastEvent::MoveRight:
		if (movement)
			movement->facing = event == HeadlessFastEvent::MoveLeft ? 1 : 2;
		setDirection(event == HeadlessFastEvent::MoveLeft ? 1 : 2);
		break;
	case HeadlessFastEvent::Stop:
		owner->setStandingState();
		break;
	case HeadlessFastEvent::Attack:
		owner->setAttackState();
		break;
	case HeadlessFastEvent::Dash:
		owner->setDashState();
		break;
	default:
		break;
	}
}
