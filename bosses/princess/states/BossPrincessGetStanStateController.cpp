/*
 * Plays the knock-down once and, on completion, passes her to the looping dark wave stun, where
 * she lies until an event arrives.
 */
#include "bosses/princess/states/BossPrincessGetStanStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessGetStanStateController::enter()
{
	play("GetStan", false);
	listenToComplete();
}

void BossPrincessGetStanStateController::onComplete()
{
	_owner->setStanDarkWaveState();
}
