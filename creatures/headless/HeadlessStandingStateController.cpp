/*
 * Keeps the headless on the spot and turns move events into a walk and attack events into a swing.
 * Stop has no case here, so the handler may send it without harm.
 */
#include "creatures/headless/HeadlessStandingStateController.h"

#include "creatures/headless/Headless.h"
#include "world/movement/BodyMovementController.h"

void HeadlessStandingStateController::update(float dt)
{
	defaultUpdate(dt);
}

void HeadlessStandingStateController::enter()
{
	play("Stand", true);
	faceMovement();
}

void HeadlessStandingStateController::exit()
{
}

void HeadlessStandingStateController::handleEvent(int event, void* argument)
{
	if (handleCommonEvent(event, argument))
		return;
	switch (event)
	{
	case HeadlessEvent::MoveLeft:
		// A wall already touched on that side refuses the walk, which the moving state would break
		// off anyway.
		if (!movement || !movement->hitLeft)
			owner->setMovingState(1);
		break;
	case HeadlessEvent::MoveRight:
		if (!movement || !movement->hitRight)
			owner->setMovingState(2);
		break;
	case HeadlessEvent::Attack:
		owner->setAttackState();
		break;
	default:
		break;
	}
}
