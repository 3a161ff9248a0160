/*
 * Screams once from the ground, then loops the lit stun pose.
 */
#include "bosses/princess/states/BossPrincessStanScreamCryStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessStanScreamCryStateController::enter()
{
	_loopStarted = 0;
	play("ScreamStan", false);
	listenToComplete();
}

void BossPrincessStanScreamCryStateController::onComplete()
{
	// Later completions come from the loop and must not restart it.
	if (_loopStarted)
		return;
	_loopStarted = 1;
	play("StanLight", true);
}
