/*
 * Plays the TeleportIn animation, reports its end through onTeleportInFinished and then stays in
 * this state until told otherwise.
 */
#include "bosses/otherbro/states/OtherBroTeleportInStateController.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "bosses/otherbro/states/OtherBroTeleportOutStateController.h"

void OtherBroTeleportInStateController::enter()
{
	play("TeleportIn", false);
	onEvent([](const std::string&) {});
	onComplete([this]() { OtherBro::fire(_owner->onTeleportInFinished); });
}

void OtherBroTeleportInStateController::exit()
{
	clearListeners();
}

void OtherBroTeleportInStateController::update(float step)
{
	defaultUpdate(step);
}

void OtherBroTeleportInStateController::handleEvent(int event, void*)
{
	// An attack order only brings him back through the teleport out; which of the four attacks was
	// asked for is not passed on.
	if (event >= OtherBroEvent::Attack1 && event <= OtherBroEvent::Attack4)
		_owner->setState(new OtherBroTeleportOutStateController());
}

int OtherBroTeleportInStateController::getStateId() const
{
	return OtherBroStateId::TeleportIn;
}
