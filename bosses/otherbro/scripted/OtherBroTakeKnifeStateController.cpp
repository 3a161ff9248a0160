/*
 * Plays the knife pick-up once, ignoring events, then tells the script and passes him to the plain
 * standing state rather than a cut-scene stance.
 */
#include "bosses/otherbro/scripted/OtherBroTakeKnifeStateController.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "bosses/otherbro/states/OtherBroStandingStateController.h"

void OtherBroTakeKnifeStateController::enter()
{
	play("TakeKnife", false);
	onComplete([this]() {
		// Kept aside because the callback may replace this state, in which case the standing state
		// is not set.
		OtherBro* owner = _owner;
		OtherBro::fire(owner->onTakeKnifeFinished);
		if (owner->getState() == this)
			owner->setState(new OtherBroStandingStateController());
	});
}

void OtherBroTakeKnifeStateController::exit()
{
	clearListeners();
}

void OtherBroTakeKnifeStateController::update(float step)
{
	defaultUpdate(step);
}

void OtherBroTakeKnifeStateController::handleEvent(int event, void* argument)
{
	(void)event;
	(void)argument;
}

int OtherBroTakeKnifeStateController::getStateId() const
{
	return OtherBroStateId::TakeKnife;
}
