/*
 * Plays the tail lash once, turns its animation event into the ground impact, and goes back to
 * walking when the animation completes.
 */
#include "bosses/princess/states/BossPrincessAttackTailsStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "bosses/princess/BossPrincessGroundHitDamageInfo.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessAttackTailsStateController::enter()
{
	play("AttackTails", false);
	listenToComplete();
	listenToEvents();
}

// The item is ignored, so whichever one asks gets a newly allocated ground-hit info; the
// controller keeps no pointer to it.
DamageInfo* BossPrincessAttackTailsStateController::getDamageInfo(DamageItem*)
{
	return new BossPrincessGroundHitDamageInfo();
}

void BossPrincessAttackTailsStateController::onComplete()
{
	fire(_owner->onAttackTailsFinished);
	_owner->setWalkStateAsFacing();
}

void BossPrincessAttackTailsStateController::onEvent(const std::string& name)
{
	if (name == "ground_hit_tails")
	{
		fire(_owner->onTailsGroundHit);
		_owner->startSound(BossPrincess::Sound::GroundHitTails);
		_owner->emitTailGroundHit();
	}
}
