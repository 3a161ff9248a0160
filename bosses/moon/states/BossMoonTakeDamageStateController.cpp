/*
 * Plays the flinch once with its sound and then sets the fly state. It does not halt the flight
 * itself and answers no events.
 */
#include "bosses/moon/states/BossMoonTakeDamageStateController.h"

#include "bosses/moon/BossMoon.h"
#include "media/sound/BaseSound.h"

void BossMoonTakeDamageStateController::enter()
{
	play("Hit", false);
	if (BaseSound* sound = _owner->getHitSound())
		sound->start();
	listenToComplete();
}

void BossMoonTakeDamageStateController::exit()
{
	shortExit();
}

void BossMoonTakeDamageStateController::onComplete()
{
	fire(_owner->onTakeDamageFinished);
	_owner->setFlyState();
}
