/*
 * Loops the stunned pose, with breathing sounds timed by the animation, until an event ends it.
 * LightRelease leads to the recovery slam and Rage to the enraged slams.
 */
#include "bosses/larva/states/BossLarvaLightStanStateController.h"

#include "bosses/larva/BossLarva.h"
#include "bosses/larva/BossLarvaEvent.h"
#include "bosses/larva/states/BossLarvaLightReleaseStateController.h"

void BossLarvaLightStanStateController::enter()
{
	play("OnLightStan", true);
	// The complete listener is there and does nothing: every loop ends quietly.
	listenToBoth();
}

bool BossLarvaLightStanStateController::handle(int code, DamageInfo* info)
{
	// Common events have the first say; the two exits below see only what they leave.
	if (handleCommonEvent(code, info))
		return true;
	if (code == BossLarvaEvent::LightRelease)
	{
		_owner->setState(new BossLarvaLightReleaseStateController());
		return true;
	}
	if (code == BossLarvaEvent::Rage)
	{
		_owner->setRageState();
		return true;
	}
	return false;
}

DamageInfo* BossLarvaLightStanStateController::getDamageInfo(DamageItem*)
{
	return plainDamage();
}

void BossLarvaLightStanStateController::onEvent(const std::string& name)
{
	// These events come round again with each loop, so the breathing needs no timer.
	if (name == "breath_in")
		_owner->startSound(BossLarva::Sound::BreathIn);
	else if (name == "breath_out")
		_owner->startSound(BossLarva::Sound::BreathOut);
}
