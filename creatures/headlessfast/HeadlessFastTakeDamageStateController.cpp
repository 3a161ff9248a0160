#include "creatures/headlessfast/HeadlessFastTakeDamageStateController.h"

#include "creatures/headlessfast/HeadlessFast.h"

void HeadlessFastTakeDamageStateController::update(float dt)
{
	defaultUpdate(dt);
}

void HeadlessFastTakeDamageStateController::enter()
{
	play("TakeDamage", false);
	HeadlessFast* headless = owner;
	onCompleteOf("TakeDamage", [headless] {
		// The handler's callback may switch the creature; this state is not touched after it.
		if (headless->onTakeDamageFinished)
			headless->onTakeDamageFinished();
		headless->setStandingState();
	});
}

void HeadlessFastTakeDamageStateController::exit()
{
	completionOnlyExit();
}
