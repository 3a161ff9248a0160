/*
 * Plays the summoning scream once; its sound and the summon callback both start at the animation's
 * scream event, and a second callback precedes the return to walking.
 */
#include "bosses/princess/states/BossPrincessScreamSummonStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessScreamSummonStateController::enter()
{
	play("ScreamSummon", false);
	listenToComplete();
	// Without the animation's events the summon callback would not fire.
	listenToEvents();
}

void BossPrincessScreamSummonStateController::onComplete()
{
	fire(_owner->onScreamSummonFinished);
	_owner->setWalkStateAsFacing();
}

void BossPrincessScreamSummonStateController::onEvent(const std::string& name)
{
	if (name == "SOUND_BOSS_PRINCESS_SCREAM_SUMMON")
	{
		_owner->startSound(BossPrincess::Sound::ScreamSummon);
		fire(_owner->onSummonScream);
	}
}
