/*
 * Brings the larva up and holds it there, with a rumble whose progression goes from 0 to 1 when
 * the ground is hit. Codes other than damage are refused here, so unless light stuns it, the next
 * state has to be set on the larva directly.
 */
#include "bosses/larva/states/BossLarvaDiveUpStateController.h"

#include "bosses/larva/BossLarva.h"

void BossLarvaDiveUpStateController::enter()
{
	face();
	play("DiveUp", false);
	fire(_owner->onDiveUpStart);
	// Put back before the sound starts, since an earlier surfacing leaves it at 1.
	_owner->setSoundParameter(BossLarva::Sound::EarthRumble, "progression", 0.0f);
	_owner->startSound(BossLarva::Sound::EarthRumble);
	listenToBoth();
}

DamageInfo* BossLarvaDiveUpStateController::getDamageInfo(DamageItem*)
{
	return plainDamage();
}

void BossLarvaDiveUpStateController::onComplete()
{
	// It stays up on the last frame until told what next.
	fire(_owner->onDiveUpComplete);
}

void BossLarvaDiveUpStateController::onEvent(const std::string& name)
{
	if (name != "ground_hit")
		return;
	_owner->setSoundParameter(BossLarva::Sound::EarthRumble, "progression", 1.0f);
	fire(_owner->onDiveUpGroundHit);
}
