/*
 * Plays the recovery slam once, with animation events marking the blow, then returns the larva to
 * lying.
 */
#include "bosses/larva/states/BossLarvaLightReleaseStateController.h"

#include "bosses/larva/BossLarva.h"
#include "bosses/larva/states/BossLarvaLieStateController.h"

void BossLarvaLightReleaseStateController::enter()
{
	play("OnLightRelease", false);
	listenToBoth();
}

DamageInfo* BossLarvaLightReleaseStateController::getDamageInfo(DamageItem* item)
{
	// The flag is false in a new state object, so smashDamage gets false until smash_start has
	// come.
	return smashDamage(item, _smashWindow);
}

void BossLarvaLightReleaseStateController::onComplete()
{
	fire(_owner->onLightReleaseComplete);
	_owner->setState(new BossLarvaLieStateController());
}

void BossLarvaLightReleaseStateController::onEvent(const std::string& name)
{
	if (name == "ground_hit")
	{
		fire(_owner->onGroundHit);
		fire(_owner->onLightReleaseGroundHit);
		_owner->startSound(BossLarva::Sound::HitGround);
	}
	else if (name == "smash_start")
	{
		_smashWindow = true;
	}
}
