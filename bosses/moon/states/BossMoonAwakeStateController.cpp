/*
 * Plays the awakening once with the flight halted, then starts the growl loop sound and goes on to
 * Growl; it answers no events.
 */
#include "bosses/moon/states/BossMoonAwakeStateController.h"

#include "bosses/moon/BossMoon.h"
#include "media/sound/BaseSound.h"

void BossMoonAwakeStateController::enter()
{
	halt();
	play("Awakening", false);
	listenToComplete();
}

void BossMoonAwakeStateController::exit()
{
	shortExit();
}

void BossMoonAwakeStateController::onComplete()
{
	fire(_owner->onAwakened);
	if (BaseSound* sound = _owner->getGrowlLoopSound())
		sound->start();
	_owner->setGrowlState();
}
