/*
 * Plays the Growl animation once and lets the events inside it time the sound, the Barf effect and
 * the owner's callbacks. When it completes, the larva goes back to lying.
 */
#include "bosses/larva/states/BossLarvaGrowlStateController.h"

#include "bosses/larva/BossLarva.h"
#include "bosses/larva/states/BossLarvaLieStateController.h"

void BossLarvaGrowlStateController::enter()
{
	play("Growl", false);
	listenToBoth();
}

DamageInfo* BossLarvaGrowlStateController::getDamageInfo(DamageItem*)
{
	return plainDamage();
}

void BossLarvaGrowlStateController::onComplete()
{
	// Listeners hear of the end before the switch to lying is made.
	fire(_owner->onGrowlComplete);
	_owner->setState(new BossLarvaLieStateController());
}

void BossLarvaGrowlStateController::onEvent(const std::string& name)
{
	// Barf runs from growl_start to growl_stop; other names fall through unnoticed.
	if (name == "growl_start")
	{
		_owner->startSound(BossLarva::Sound::Growl);
		_owner->restartEffect(BossLarva::Effect::Barf);
		fire(_owner->onGrowlStart);
	}
	else if (name == "growl_stop")
	{
		_owner->stopEffects(BossLarva::Effect::Barf);
		fire(_owner->onGrowlStop);
	}
	else if (name == "ground_hit")
	{
		_owner->startSound(BossLarva::Sound::HitGround);
		fire(_owner->onGroundHit);
	}
}
