/*
 * Plays the bomb's death once while holding its body still, then reports the end and returns the
 * bomb to None.
 */
#include "bosses/bombs/BossOtherBombDeathStateController.h"

#include "bosses/bombs/BossOtherBomb.h"
#include "bosses/bombs/BossOtherBombCodes.h"
#include "media/sound/BaseSound.h"

void BossOtherBombDeathStateController::enter()
{
	if (BaseSound* sound = _owner->getDeathSound())
		sound->start();
	play("Death", false);
	onComplete([this]() {
		// Kept locally because onFinished may change the state, after which this object's members
		// shouldn't be read.
		BossOtherBomb* owner = _owner;
		if (owner->onFinished)
			owner->onFinished();
		if (owner->getState() == this)
			owner->switchToNone();
	});
}

void BossOtherBombDeathStateController::exit()
{
	clearListeners();
}

void BossOtherBombDeathStateController::update(float)
{
	alignBodyToGravity();
	holdStill();
}

void BossOtherBombDeathStateController::handleEvent(int, void*) {}

int BossOtherBombDeathStateController::getStateId() const
{
	return BossOtherBombStateId::Death;
}
