/*
 * Plays one blow at the catcher with the flight halted, then returns to flying. It does not
 * override handle, so Caught and Release change nothing until the animation completes.
 */
#include "bosses/moon/states/BossMoonAttackCatcherStateController.h"

#include "bosses/moon/BossMoon.h"
#include "bosses/moon/BossMoonHitDamageInfo.h"

void BossMoonAttackCatcherStateController::enter()
{
	play("AttackCatcher", false);
	listenToBoth();
	halt();
}

void BossMoonAttackCatcherStateController::exit()
{
	fullExit();
}

DamageInfo* BossMoonAttackCatcherStateController::getDamageInfo(DamageItem*)
{
	return new BossMoonHitDamageInfo(1.0f);
}

void BossMoonAttackCatcherStateController::onComplete()
{
	fire(_owner->onCatcherAttackFinished);
	_owner->setFlyState();
}

void BossMoonAttackCatcherStateController::onEvent(const std::string& name)
{
	// The blow on the catcher is reported at Hit, not at the end.
	if (name == "HitGroundLeft")
		_owner->playLeftArmHitGround();
	else if (name == "HitGroundRight")
		_owner->playRightArmHitGround();
	else if (name == "Hit")
		fire(_owner->onCatcherHit);
}
