/*
 * Plays the rise once, sounds a footstep at each matching animation event, and starts walking on
 * completion.
 */
#include "bosses/princess/states/BossPrincessGetUpStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessGetUpStateController::enter()
{
	play("GetUp", false);
	listenToComplete();
	// Needed for the footstep events to reach onEvent.
	listenToEvents();
}

void BossPrincessGetUpStateController::onComplete()
{
	_owner->setWalkStateAsFacing();
}

void BossPrincessGetUpStateController::onEvent(const std::string& name)
{
	if (name == "footstep")
	{
		_owner->startSound(BossPrincess::Sound::WalkFootstep);
	}
}
