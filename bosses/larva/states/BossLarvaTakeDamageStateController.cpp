/*
 * Plays the flinch once, then starts a fresh stun state, so the larva stays stunned after the
 * blow.
 */
#include "bosses/larva/states/BossLarvaTakeDamageStateController.h"

#include "bosses/larva/BossLarva.h"
#include "bosses/larva/states/BossLarvaLightStanStateController.h"
#include "world/display/SkeletonAnimationBody.h"

void BossLarvaTakeDamageStateController::enter()
{
	_owner->startSound(BossLarva::Sound::TakeDamage);
	play("OnLightDamage", false);
	listenToComplete();
}

void BossLarvaTakeDamageStateController::exit()
{
	// Without this the skeleton would keep a listener into a state that has been left.
	if (_skeleton)
		_skeleton->setCompleteListener(nullptr);
}

void BossLarvaTakeDamageStateController::onComplete()
{
	_owner->setState(new BossLarvaLightStanStateController());
}
