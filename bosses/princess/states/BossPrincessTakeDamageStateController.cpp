/*
 * Plays the flinch and its sound once, then has her get up, which in turn leads back to walking.
 */
#include "bosses/princess/states/BossPrincessTakeDamageStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessTakeDamageStateController::enter()
{
	play("TakeDamage", false);
	_owner->startSound(BossPrincess::Sound::TakeDamage);
	listenToComplete();
}

void BossPrincessTakeDamageStateController::onComplete()
{
	_owner->setGetUpState();
}
