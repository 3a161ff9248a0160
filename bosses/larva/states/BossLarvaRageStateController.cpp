/*
 * Plays a run of slams in which smash_start opens the damage window and ground_hit closes it. Each
 * slam is counted for its own callback, and the end of the animation returns the larva to lying.
 */
#include "bosses/larva/states/BossLarvaRageStateController.h"

#include "bosses/larva/BossLarva.h"
#include "bosses/larva/states/BossLarvaLieStateController.h"

void BossLarvaRageStateController::enter()
{
	_owner->startSound(BossLarva::Sound::TakeDamage);
	play("Rage", false);
	listenToBoth();
}

DamageInfo* BossLarvaRageStateController::getDamageInfo(DamageItem* item)
{
	return smashDamage(item, _smashWindow);
}

void BossLarvaRageStateController::onComplete()
{
	fire(_owner->onRageComplete);
	_owner->setState(new BossLarvaLieStateController());
}

void BossLarvaRageStateController::onEvent(const std::string& name)
{
	if (name == "smash_start")
	{
		_owner->startSound(BossLarva::Sound::AttackSmashStart);
		_smashWindow = true;
	}
	else if (name == "ground_hit")
	{
		_owner->startSound(BossLarva::Sound::HitGround);
		// Three slams are told; a fourth is not.
		if (_groundHits == 0)
			fire(_owner->onRageGroundHit1);
		else if (_groundHits == 1)
			fire(_owner->onRageGroundHit2);
		else if (_groundHits == 2)
			fire(_owner->onRageGroundHit3);
		// Closed after the callback and before the count: the first hit fires onRageGroundHit1,
		// then leaves the window shut and _groundHits at 1.
		_smashWindow = false;
		++_groundHits;
	}
}
