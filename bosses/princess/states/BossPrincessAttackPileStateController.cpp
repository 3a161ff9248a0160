/*
 * Plays the pile attack once, deals damage through the mouth bodies and walks on when the
 * animation completes.
 */
#include "bosses/princess/states/BossPrincessAttackPileStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessAttackPileStateController::enter()
{
	play("AttackPile", false);
	listenToComplete();
}

void BossPrincessAttackPileStateController::exit()
{
	// Entry sets only the completion listener, so only that one is removed.
	clearComplete();
}

void BossPrincessAttackPileStateController::handleEvent(int event, void* argument)
{
	// Only a hit can interrupt; handler orders are ignored.
	if (event == BossPrincessEvent::Damage)
		handleDamage(static_cast<DamageInfo*>(argument));
}

DamageInfo* BossPrincessAttackPileStateController::getDamageInfo(DamageItem* item)
{
	return mouthDamage(item);
}

void BossPrincessAttackPileStateController::onComplete()
{
	_owner->setWalkStateAsFacing();
}
