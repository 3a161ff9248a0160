/*
 * Plays the swipe once, with a sound on its swing event, and returns to walking on completion.
 */
#include "bosses/princess/states/BossPrincessAttack2StateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessAttack2StateController::enter()
{
	play("Attack2", false);
	listenToComplete();
	listenToEvents();
}

// The tails order may follow at once from the middle of a swipe; apart from hits, other events are
// dropped.
void BossPrincessAttack2StateController::handleEvent(int event, void* argument)
{
	if (event == BossPrincessEvent::Damage)
		handleDamage(static_cast<DamageInfo*>(argument));
	else if (event == BossPrincessEvent::AttackTails)
		_owner->setAttackTailsState();
}

DamageInfo* BossPrincessAttack2StateController::getDamageInfo(DamageItem* item)
{
	// Null unless a mouth body made the touch.
	return mouthDamage(item);
}

void BossPrincessAttack2StateController::onComplete()
{
	_owner->setWalkStateAsFacing();
}

void BossPrincessAttack2StateController::onEvent(const std::string& name)
{
	if (name == "swing")
	{
		_owner->startSound(BossPrincess::Sound::AttackSwing);
	}
}
