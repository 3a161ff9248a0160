/*
 * Plays the final death once, deaf to events, and then lays him down in the dead state.
 */
#include "bosses/otherbro/scripted/OtherBroFinalDeathStateController.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "bosses/otherbro/scripted/OtherBroDeadStateController.h"

void OtherBroFinalDeathStateController::enter()
{
	play("FinalDeath", false);
	onComplete([this]() {
		// Unlike the scripted fall, this one fires no callback; a state set in the meantime is
		// kept.
		if (_owner->getState() == this)
			_owner->setState(new OtherBroDeadStateController());
	});
}

void OtherBroFinalDeathStateController::exit()
{
	clearListeners();
}

void OtherBroFinalDeathStateController::update(float step)
{
	defaultUpdate(step);
}

void OtherBroFinalDeathStateController::handleEvent(int event, void* argument)
{
	(void)event;
	(void)argument;
}

int OtherBroFinalDeathStateController::getStateId() const
{
	return OtherBroStateId::FinalDeath;
}
