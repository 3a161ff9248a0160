/*
 * Plays the Rest animation and passes events to followStandingOrders with true as the last
 * argument, where the standing state passes false; it registers no listeners, so exit has none to
 * clear.
 */
#include "bosses/otherbro/states/OtherBroRestStateController.h"

#include "bosses/otherbro/OtherBroCodes.h"

void OtherBroRestStateController::enter()
{
	play("Rest", true);
}

void OtherBroRestStateController::exit() {}

void OtherBroRestStateController::update(float step)
{
	defaultUpdate(step);
}

void OtherBroRestStateController::handleEvent(int event, void* argument)
{
	followStandingOrders(event, argument, true);
}

int OtherBroRestStateController::getStateId() const
{
	return OtherBroStateId::Rest;
}
