/*
 * Plays the spikes attack once, turning animation events into sounds, a ground effect and hooks,
 * then returns to walking.
 */
#include "bosses/princess/states/BossPrincessAttackSpikesStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessDamageInfo.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessAttackSpikesStateController::enter()
{
	play("AttackSpikes", false);
	listenToComplete();
	listenToEvents();
}

void BossPrincessAttackSpikesStateController::handleEvent(int event, void* argument)
{
	// Orders are ignored here, so only a hit can end the attack early.
	if (event == BossPrincessEvent::Damage)
		handleDamage(static_cast<DamageInfo*>(argument));
}

DamageInfo* BossPrincessAttackSpikesStateController::getDamageInfo(DamageItem*)
{
	// The touching body is not checked, so contact outside the mouths hurts too.
	return new BossPrincessDamageInfo();
}

void BossPrincessAttackSpikesStateController::onComplete()
{
	// Fired only when the animation completes, before the next state is set; an attack cut short
	// by a hit skips it.
	fire(_owner->onAttackSpikesFinished);
	_owner->setWalkStateAsFacing();
}

void BossPrincessAttackSpikesStateController::onEvent(const std::string& name)
{
	if (name == "spikes_shake")
	{
		_owner->startSound(BossPrincess::Sound::SpikeShake);
	}
	else if (name == "swing")
	{
		_owner->startSound(BossPrincess::Sound::AttackSwing);
	}
	else if (name == "ground_hit")
	{
		_owner->startSound(BossPrincess::Sound::GroundHitSpikes);
		_owner->emitSpikesGroundHit();
		fire(_owner->onSpikesGroundHit);
	}
}
