/*
 * Growls once with the flight halted and reports the growl and its end. It picks no next state, so
 * the moon stays here until something else sets one.
 */
#include "bosses/moon/states/BossMoonGrowlStateController.h"

#include "bosses/moon/BossMoon.h"
#include "media/sound/BaseSound.h"

void BossMoonGrowlStateController::enter()
{
	play("Growl", false);
	listenToBoth();
	halt();
}

void BossMoonGrowlStateController::exit()
{
	fullExit();
}

void BossMoonGrowlStateController::onComplete()
{
	fire(_owner->onGrowlFinished);
}

void BossMoonGrowlStateController::onEvent(const std::string& name)
{
	if (name != "Growl")
		return;
	if (BaseSound* sound = _owner->getGrowlSound())
		sound->start();
	fire(_owner->onGrowl);
}
