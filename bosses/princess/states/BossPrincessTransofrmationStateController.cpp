/*
 * Plays the rise once, with sounds and a callback set off by its animation events, and reports
 * completion without choosing a next state.
 */
#include "bosses/princess/states/BossPrincessTransofrmationStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessTransofrmationStateController::enter()
{
	play("Transformation", false);
	listenToComplete();
	listenToEvents();
}

void BossPrincessTransofrmationStateController::onComplete()
{
	fire(_owner->onTransformationFinished);
}

void BossPrincessTransofrmationStateController::onEvent(const std::string& name)
{
	if (name == "start_transformation")
	{
		_owner->startSound(BossPrincess::Sound::Transformation);
	}
	else if (name == "spikes_shake")
	{
		_owner->startSound(BossPrincess::Sound::SpikeShake);
	}
	else if (name == "SOUND_BOSS_PRINCESS_SCREAM_SIMPLE")
	{
		fire(_owner->onTransformationScream);
		// The rising sound, started at start_transformation, is ended here so that it does not run
		// on under the scream.
		_owner->stopSound(BossPrincess::Sound::Transformation);
	}
}
