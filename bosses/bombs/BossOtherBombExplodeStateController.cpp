/*
 * Sets off sound, sparks and the explosion animation, holds the body still, and returns the bomb
 * to None when the animation completes. Until then it answers getDamageInfo with blast damage.
 */
#include "bosses/bombs/BossOtherBombExplodeStateController.h"

#include "bosses/bombs/BossOtherBomb.h"
#include "bosses/bombs/BossOtherBombCodes.h"
#include "bosses/bombs/BossOtherBombDamageInfo.h"
#include "media/sound/BaseSound.h"
#include "world/display/ParticlesBody.h"

void BossOtherBombExplodeStateController::enter()
{
	if (BaseSound* sound = _owner->getExplosionSound())
		sound->start();
	if (ParticlesBody* sparks = _owner->getSparks())
		sparks->resetSystem();
	play("Explode", false);
	onComplete([this]() {
		// onFinished may change the state, so the owner is read beforehand and this is only
		// compared afterwards.
		BossOtherBomb* owner = _owner;
		if (owner->onFinished)
			owner->onFinished();
		if (owner->getState() == this)
			owner->switchToNone();
	});
}

void BossOtherBombExplodeStateController::exit()
{
	clearListeners();
}

void BossOtherBombExplodeStateController::update(float)
{
	alignBodyToGravity();
	holdStill();
}

void BossOtherBombExplodeStateController::handleEvent(int, void*) {}

DamageInfo* BossOtherBombExplodeStateController::getDamageInfo(DamageItem*)
{
	// A new object per call, because the handler writes the two fixtures into it.
	return new BossOtherBombDamageInfo();
}

int BossOtherBombExplodeStateController::getStateId() const
{
	return BossOtherBombStateId::Explode;
}
