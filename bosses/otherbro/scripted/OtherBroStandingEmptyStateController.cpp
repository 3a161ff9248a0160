/*
 * Loops the unarmed cut-scene stance, turned the way he faces, and lets the shared scripted rules
 * answer events.
 */
#include "bosses/otherbro/scripted/OtherBroStandingEmptyStateController.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "world/movement/BodyMovementController.h"

void OtherBroStandingEmptyStateController::enter()
{
	play("StandEmpty", true);
	// A facing other than 1 or 2, or no movement controller, leaves the mirroring as it was.
	if (_movement)
		setDirection(_movement->facing);
}

void OtherBroStandingEmptyStateController::exit()
{

}

void OtherBroStandingEmptyStateController::update(float step)
{
	defaultUpdate(step);
}

void OtherBroStandingEmptyStateController::handleEvent(int event, void* argument)
{
	followScriptedStanding(event, argument);
}

int OtherBroStandingEmptyStateController::getStateId() const
{
	return OtherBroStateId::Standing;
}
