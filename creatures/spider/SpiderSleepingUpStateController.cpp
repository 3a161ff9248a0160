/*
 * Loops the sleeping animation and ignores events other than WakeUp, which starts the awaking.
 */
#include "creatures/spider/SpiderSleepingUpStateController.h"

#include "creatures/spider/Spider.h"

void SpiderSleepingUpStateController::enter()
{
	setDirection(facing());
	play("SleepUp", true);
}

// Replaces the base exit and its clearing of listeners; this state installs none.
void SpiderSleepingUpStateController::exit() {}

void SpiderSleepingUpStateController::handleEvent(int event, void*)
{
	if (event == SpiderEvent::WakeUp)
		owner->setAwakingUpState();
}

int SpiderSleepingUpStateController::getStateId() const
{
	return SpiderStateId::SleepingUp;
}
