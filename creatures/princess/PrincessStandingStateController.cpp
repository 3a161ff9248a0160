/*
 * Loops Wait in the stored facing; an event is tried as damage first, then as a turn into walking,
 * and last as crying.
 */
#include "creatures/princess/PrincessStandingStateController.h"

#include "creatures/princess/Princess.h"

void PrincessStandingStateController::enter()
{
	play("Wait", true);
	faceMovement();
}

void PrincessStandingStateController::handleEvent(int event, void* argument)
{
	if (handleDamage(event, argument) || faceAndWalk(event))
		return;
	if (event == PrincessEvent::Cry)
		owner->setCryState();
}
