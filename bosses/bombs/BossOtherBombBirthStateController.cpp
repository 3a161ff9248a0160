/*
 * Brings a hidden bomb into play: it shows and registers it, plays the birth animation once, then
 * lets it fly.
 */
#include "bosses/bombs/BossOtherBombBirthStateController.h"

#include "bosses/bombs/BossOtherBomb.h"
#include "bosses/bombs/BossOtherBombCodes.h"
#include "media/sound/BaseSound.h"

void BossOtherBombBirthStateController::enter()
{
	if (BaseSound* sound = _owner->getBirthSound())
		sound->start();
	_owner->setAlive(true);
	play("Birth", false);
	onComplete([this]() {
		// Skips the switch if another state has taken over before the animation completed.
		if (_owner->getState() == this)
			_owner->switchToFly();
	});
}

void BossOtherBombBirthStateController::exit()
{
	clearListeners();
}

void BossOtherBombBirthStateController::update(float)
{
	alignBodyToGravity();
}

void BossOtherBombBirthStateController::handleEvent(int, void*) {}

int BossOtherBombBirthStateController::getStateId() const
{
	return BossOtherBombStateId::Birth;
}
