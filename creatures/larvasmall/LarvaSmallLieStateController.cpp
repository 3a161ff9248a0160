/*
 * Loops the Lie animation and turns orders into state changes, with damage tried first.
 */
#include "creatures/larvasmall/LarvaSmallLieStateController.h"

#include "creatures/larvasmall/LarvaSmall.h"
#include "world/movement/BodyMovementController.h"

void LarvaSmallLieStateController::enter()
{
	play("Lie", true);
	faceMovement();
}

void LarvaSmallLieStateController::handleEvent(int event, void* argument)
{
	if (takeHit(event, argument))
		return;
	const int facing = movement ? movement->facing : 0;
	if (event == LarvaSmallEvent::MoveLeft || event == LarvaSmallEvent::MoveRight)
	{
		const int wanted = event == LarvaSmallEvent::MoveLeft ? 1 : 2;
		// MoveLeft wants 1, so a larva facing 2 turns first and needs a further order to crawl.
		// Other events, LieDown among them, change nothing.
		if (facing == wanted)
			owner->setMovingState(wanted);
		else
			owner->setTurnState();
	}
	else if (event == LarvaSmallEvent::Bite)
		owner->setBiteState();
}
