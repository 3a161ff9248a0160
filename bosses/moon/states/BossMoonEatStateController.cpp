/*
 * Reaches for the player with the flight halted, timed by the animation: SwingLeft arms the bite,
 * Grab decides whether the meal goes on and Eat reports it.
 */
#include "bosses/moon/states/BossMoonEatStateController.h"

#include "bosses/moon/BossMoon.h"
#include "bosses/moon/BossMoonEatDamageInfo.h"
#include "bosses/moon/BossMoonEvent.h"
#include "media/sound/BaseSound.h"

void BossMoonEatStateController::enter()
{
	play("AttackEat", false);
	listenToBoth();
	halt();
}

void BossMoonEatStateController::exit()
{
	fullExit();
}

bool BossMoonEatStateController::handle(int event)
{
	if (event != BossMoonEvent::Caught)
		return false;
	_owner->setCaughtState();
	return true;
}

DamageInfo* BossMoonEatStateController::getDamageInfo(DamageItem*)
{
	// Before SwingLeft there is no damage info at all, unlike the arm attacks, which answer with
	// damage 0.
	return _biteActive ? new BossMoonEatDamageInfo(_owner) : nullptr;
}

void BossMoonEatStateController::onComplete()
{
	fire(_owner->onEatFinished);
	_owner->setFlyState();
}

void BossMoonEatStateController::onEvent(const std::string& name)
{
	if (name == "SwingLeft")
	{
		_biteActive = true;
		playArmSound(_armLeft, "BOSS_MOON_SWING_LONG");
	}
	else if (name == "Grab")
	{
		// The grabbed player is read after this callback, so one that it sets still counts.
		fire(_owner->onEatGrab);
		// Nobody in the hand: the rest of the meal is not played.
		if (!_owner->getGrabbedPlayer())
			_owner->setFlyState();
	}
	else if (name == "Eat")
	{
		if (BaseSound* sound = _owner->getEatPlayerSound())
			sound->start();
		fire(_owner->onEat);
	}
}
