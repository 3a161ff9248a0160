/*
 * Loops the standing animation and turns move, attack and dash events into state changes on the
 * owner, after the shared damage rule has had its turn.
 */
#include "creatures/headlessfast/HeadlessFastStandingStateController.h"

#include "creatures/headlessfast/HeadlessFast.h"
#include "world/movement/BodyMovementController.h"

void HeadlessFastStandingStateController::update(float dt)
{
	defaultUpdate(dt);
}

void HeadlessFastStandingStateController::enter()
{
	play("Stand", true);
	faceMovement();
}

void HeadlessFastStandingStateController::exit()
{
}

void HeadlessFastStandingStateController::handleEvent(int event, void* argument)
{
	if (handleCommonEvent(event, argument))
		return;
	switch (event)
	{
	case HeadlessFastEvent::MoveLeft:
		// A move toward a side already hit is refused, because the walking state gives up when the
		// side it faces is hit.
		if (!movement || !movement->hitLeft)
			owner->setMovingState(1);
		break;
	case HeadlessFastEvent::MoveRight:
		if (!movement || !movement->hitRight)
			owner->setMovingState(2);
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
