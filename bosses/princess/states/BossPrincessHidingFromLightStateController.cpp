/*
 * Plays the hiding animation once, reports the moan at its event and walks again on completion,
 * while damage still goes to the shared handler.
 */
#include "bosses/princess/states/BossPrincessHidingFromLightStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessHidingFromLightStateController::enter()
{
	// This spelling is the animation's name; changing it here alone would break the lookup.
	play("HiddingFromLight", false);
	listenToComplete();
	listenToEvents();
}

void BossPrincessHidingFromLightStateController::handleEvent(int event, void* argument)
{
	if (event == BossPrincessEvent::Damage)
		handleDamage(static_cast<DamageInfo*>(argument));
}

void BossPrincessHidingFromLightStateController::onComplete()
{
	_owner->setWalkStateAsFacing();
}

void BossPrincessHidingFromLightStateController::onEvent(const std::string& name)
{
	if (name == "SOUND_BOSS_PRINCESS_MOAN")
	{
		fire(_owner->onMoan);
	}
}
