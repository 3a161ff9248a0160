/*
 * Plays the Death animation with the recover sound and particles, and fires
 * onTakeDamageHardFinished when it completes, without choosing a next state itself. Of the events,
 * TeleportIn changes the state and RecoverBurst runs the shared burst; the rest are dropped.
 */
#include "bosses/otherbro/states/OtherBroTakeDamageHardStateController.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"

void OtherBroTakeDamageHardStateController::enter()
{
	OtherBro::startSound(_owner->getBossSound("OTHER_BRO_TAKE_DAMAGE_RECOVER"));
	OtherBro::restartParticles(_owner->getRecoverParticles());
	play("Death", false);
	onEvent([](const std::string&) {});
	onComplete([this]() { OtherBro::fire(_owner->onTakeDamageHardFinished); });
}

void OtherBroTakeDamageHardStateController::exit()
{
	clearListeners();
}

void OtherBroTakeDamageHardStateController::update(float step)
{
	defaultUpdate(step);
}

void OtherBroTakeDamageHardStateController::handleEvent(int event, void*)
{
	if (event == OtherBroEvent::TeleportIn)
		_owner->setTeleportInState();
	else if (event == OtherBroEvent::RecoverBurst)
		recoverBurst();
}

int OtherBroTakeDamageHardStateController::getStateId() const
{
	return OtherBroStateId::TakeDamageHard;
}
