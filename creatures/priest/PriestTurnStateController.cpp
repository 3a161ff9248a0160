/*
 * Plays the turn animation once, then flips the stored facing and hands the priest back to its
 * standing state.
 */
#include "creatures/priest/PriestTurnStateController.h"

#include "creatures/priest/Priest.h"
#include "creatures/priest/PriestNames.h"
#include "world/movement/BodyMovementController.h"

void PriestTurnStateController::enter()
{
	faceMovement();
	play(PriestAnimation::Turn, false);
	Priest* priest = owner;
	BodyMovementController* walker = movement;
	onCompleteOf(PriestAnimation::Turn, [priest, walker] {
		// The flip, 1 to 2 or 2 to 1, comes before the switch because the standing state reads the
		// facing as it enters.
		if (walker)
			walker->facing = walker->facing == 1 ? 2 : walker->facing == 2 ? 1 : walker->facing;
		priest->setStandingState();
	});
}

void PriestTurnStateController::exit()
{
	defaultExit();
}

void PriestTurnStateController::update(float dt)
{
	defaultUpdate(dt);
}

void PriestTurnStateController::handleEvent(int event, void* argument)
{
	// The result is dropped: go and attack events have no effect until the turn is over.
	handleDamage(event, argument);
}
