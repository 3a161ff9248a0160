/*
 * Plays the scripted fall once, ignoring events, and goes on to the lying state that waits for the
 * next strike.
 */
#include "bosses/otherbro/scripted/OtherBroDeathEmptyStateController.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "bosses/otherbro/scripted/OtherBroDeadEmptyStateController.h"

void OtherBroDeathEmptyStateController::enter()
{
	play("DeathEmpty", false);
	onComplete([this]() {
		// Read before the callback, since the script may change the state there; the fall then
		// does not override it.
		OtherBro* owner = _owner;
		OtherBro::fire(owner->onDeathEmptyFinished);
		if (owner->getState() == this)
			owner->setState(new OtherBroDeadEmptyStateController());
	});
}

void OtherBroDeathEmptyStateController::exit()
{
	clearListeners();
}

void OtherBroDeathEmptyStateController::update(float step)
{
	defaultUpdate(step);
}

void OtherBroDeathEmptyStateController::handleEvent(int event, void* argument)
{
	(void)event;
	(void)argument;
}

int OtherBroDeathEmptyStateController::getStateId() const
{
	return OtherBroStateId::DeathEmpty;
}
