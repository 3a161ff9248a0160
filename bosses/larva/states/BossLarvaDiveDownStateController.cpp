/*
 * Plays the dive and goes under the ground at its end. The ground_hit event gives the sound and
 * the hooks; other events are ignored.
 */
#include "bosses/larva/states/BossLarvaDiveDownStateController.h"

#include "bosses/larva/BossLarva.h"
#include "bosses/larva/states/BossLarvaUnderGroundStateController.h"

void BossLarvaDiveDownStateController::enter()
{
	face();
	play("DiveDown", false);
	_owner->startSound(BossLarva::Sound::DiveDownScream);
	listenToBoth();
}

DamageInfo* BossLarvaDiveDownStateController::getDamageInfo(DamageItem*)
{
	return plainDamage();
}

void BossLarvaDiveDownStateController::onComplete()
{
	fire(_owner->onDiveDownComplete);
	_owner->setState(new BossLarvaUnderGroundStateController());
}

void BossLarvaDiveDownStateController::onEvent(const std::string& name)
{
	if (name != "ground_hit")
		return;
	_owner->startSound(BossLarva::Sound::DiveDown);
	// Both hooks run at the same event, in this order.
	fire(_owner->onDiveDownGroundHit);
	fire(_owner->afterDiveDownGroundHit);
}
