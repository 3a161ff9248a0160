/*
 * Plays the paw strike once and returns to walking when it completes, while animation events time
 * the sounds and the ground-hit hook.
 */
#include "bosses/princess/states/BossPrincessAttack1StateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessAttack1StateController::enter()
{
	play("Attack1", false);
	listenToComplete();
	listenToEvents();
}

// Hits and the tails order can cut the strike short; other orders are ignored until it ends.
void BossPrincessAttack1StateController::handleEvent(int event, void* argument)
{
	if (event == BossPrincessEvent::Damage)
		handleDamage(static_cast<DamageInfo*>(argument));
	else if (event == BossPrincessEvent::AttackTails)
		_owner->setAttackTailsState();
}

DamageInfo* BossPrincessAttack1StateController::getDamageInfo(DamageItem* item)
{
	// A touch hurts only when it comes from one of the mouth bodies.
	return mouthDamage(item);
}

void BossPrincessAttack1StateController::onComplete()
{
	_owner->setWalkStateAsFacing();
}

void BossPrincessAttack1StateController::onEvent(const std::string& name)
{
	if (name == "ground_hit_paw")
	{
		fire(_owner->onPawGroundHit);
		_owner->startSound(BossPrincess::Sound::GroundHitPaw);
	}
	else if (name == "swing")
	{
		_owner->startSound(BossPrincess::Sound::AttackSwing);
	}
}
