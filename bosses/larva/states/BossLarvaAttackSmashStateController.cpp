/*
 * Slams the head on the ground, then goes to lying. The smash_start event turns touches by the
 * smash parts from plain into squashing ones, and ground_hit brings the sound and the hooks.
 */
#include "bosses/larva/states/BossLarvaAttackSmashStateController.h"

#include "bosses/larva/BossLarva.h"
#include "bosses/larva/states/BossLarvaLieStateController.h"

void BossLarvaAttackSmashStateController::enter()
{
	_owner->startSound(BossLarva::Sound::AttackSmashStart);
	play("AttackSmash", false);
	listenToBoth();
}

DamageInfo* BossLarvaAttackSmashStateController::getDamageInfo(DamageItem* item)
{
	return smashDamage(item, _smashWindow);
}

void BossLarvaAttackSmashStateController::onComplete()
{
	fire(_owner->onSmashComplete);
	_owner->setState(new BossLarvaLieStateController());
}

void BossLarvaAttackSmashStateController::onEvent(const std::string& name)
{
	if (name == "smash_start")
	{
		// Open until the state ends.
		_smashWindow = true;
	}
	else if (name == "ground_hit")
	{
		_owner->startSound(BossLarva::Sound::HitGround);
		// The smash's own hook runs before the general ground-hit one.
		fire(_owner->onSmashGroundHit);
		fire(_owner->onGroundHit);
	}
}
