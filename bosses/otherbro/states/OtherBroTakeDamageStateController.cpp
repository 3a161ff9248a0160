/*
 * Plays the stagger animation and returns to standing when it completes, if this is still the
 * current state; events go to the common handler meanwhile.
 */
#include "bosses/otherbro/states/OtherBroTakeDamageStateController.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "bosses/otherbro/states/OtherBroStandingStateController.h"

void OtherBroTakeDamageStateController::enter()
{
	play("TakeDamage", false);
	onComplete([this]() {
		if (_owner->getState() == this)
			_owner->setState(new OtherBroStandingStateController());
	});
}

void OtherBroTakeDamageStateController::exit()
{
	// The completion callback captures this, so it must not stay registered once the state is
	// left.
	clearListeners();
}

void OtherBroTakeDamageStateController::update(float step)
{
	defaultUpdate(step);
}

void OtherBroTakeDamageStateController::handleEvent(int event, void* argument)
{
	handleCommonEvent(event, argument);
}

int OtherBroTakeDamageStateController::getStateId() const
{
	return OtherBroStateId::TakeDamage;
}
