#include "creatures/spider/SpiderSleepingUpStateController.h"

#include "creatures/spider/Spider.h"

void SpiderSleepingUpStateController::enter()
{
	setDirection(facing());
	playAnimation("SleepUp", true);
}

void SpiderSleepingUpStateController::exit() {}

void SpiderSleepingUpStateController::handleEvent(int event, void*)
{
	if (event == SpiderEvent::WakeUp)
		_spider->setAwakingUpState();
}

int SpiderSleepingUpStateController::getStateId() const
{
	return SpiderStateId::SleepingUp;
}
