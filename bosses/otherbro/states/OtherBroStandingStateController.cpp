/*
 * Plays the Stand animation without listeners and leaves the reaction to events to
 * followStandingOrders, so the state keeps no data and exit has nothing to undo.
 */
#include "bosses/otherbro/states/OtherBroStandingStateController.h"

#include "bosses/otherbro/OtherBroCodes.h"

void OtherBroStandingStateController::enter()
{
	play("Stand", true);
}

void OtherBroStandingStateController::exit() {}

void OtherBroStandingStateController::update(float step)
{
	defaultUpdate(step);
}

void OtherBroStandingStateController::handleEvent(int event, void* argument)
{
	followStandingOrders(event, argument, false);
}

int OtherBroStandingStateController::getStateId() const
{
	return OtherBroStateId::Standing;
}
