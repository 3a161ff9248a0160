/*
 * Plays the birth animation and goes under the ground at its end. On the way the roar and birth
 * events each start a sound and then fire their own hook.
 */
#include "bosses/larva/states/BossLarvaFlyBirthStateController.h"

#include "bosses/larva/BossLarva.h"
#include "bosses/larva/states/BossLarvaUnderGroundStateController.h"

void BossLarvaFlyBirthStateController::enter()
{
	// The facing is not applied here, so the skeleton keeps the side it had.
	play("FlyBirth", false);
	listenToBoth();
}

DamageInfo* BossLarvaFlyBirthStateController::getDamageInfo(DamageItem*)
{
	return plainDamage();
}

void BossLarvaFlyBirthStateController::onComplete()
{
	fire(_owner->onFlyBirthComplete);
	_owner->setState(new BossLarvaUnderGroundStateController());
}

void BossLarvaFlyBirthStateController::onEvent(const std::string& name)
{
	if (name == "dive_bite_roar")
	{
		_owner->startSound(BossLarva::Sound::DiveDown);
		fire(_owner->onFlyBirthRoar);
	}
	else if (name == "fly_birth")
	{
		_owner->startSound(BossLarva::Sound::ThrowUp);
		fire(_owner->onFlyBirthThrow);
	}
}
