/*
 * Plays the TeleportOut animation and goes to standing when it completes, unless another state has
 * taken over. Events are ignored throughout, so an order sent before then is lost and has to be
 * sent again.
 */
#include "bosses/otherbro/states/OtherBroTeleportOutStateController.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "bosses/otherbro/states/OtherBroStandingStateController.h"

void OtherBroTeleportOutStateController::enter()
{
	play("TeleportOut", false);
	onEvent([](const std::string&) {});
	onComplete([this]() {
		if (_owner->getState() == this)
			_owner->setState(new OtherBroStandingStateController());
	});
}

void OtherBroTeleportOutStateController::exit()
{
	clearListeners();
}

void OtherBroTeleportOutStateController::update(float step)
{
	defaultUpdate(step);
}

void OtherBroTeleportOutStateController::handleEvent(int, void*) {}

int OtherBroTeleportOutStateController::getStateId() const
{
	return OtherBroStateId::TeleportOut;
}
