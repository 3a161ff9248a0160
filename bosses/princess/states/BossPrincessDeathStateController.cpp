/*
 * Plays the hurt animation once with the death sound, reports the cry at its event and the end at
 * completion, and leaves her there, as no next state is chosen here.
 */
#include "bosses/princess/states/BossPrincessDeathStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessDeathStateController::enter()
{
	play("TakeDamage", false);
	_owner->startSound(BossPrincess::Sound::Death);
	listenToComplete();
	listenToEvents();
}

void BossPrincessDeathStateController::exit()
{
	// The speed is put back to normal for whatever plays next.
	if (_skeleton)
		_skeleton->setTimeScale(1.0f);
	BossPrincessStateController::exit();
}

void BossPrincessDeathStateController::onComplete()
{
	fire(_owner->onDeathFinished);
}

void BossPrincessDeathStateController::onEvent(const std::string& name)
{
	if (name == "SOUND_BOSS_PRINCESS_TAKE_DAMAGE")
	{
		fire(_owner->onDeathCry);
	}
}
