/*
 * Plays the shooting animation over an unbroken flight, fires onShot at its Shoot event and goes
 * back to flying on completion. A catch cuts it short, and if it comes before Shoot, no shot is
 * fired.
 */
#include "bosses/moon/states/BossMoonAttackShotStateController.h"

#include "bosses/moon/BossMoon.h"
#include "bosses/moon/BossMoonEvent.h"
#include "media/sound/BaseSound.h"

void BossMoonAttackShotStateController::enter()
{
	// It keeps flying while it shoots.
	play("AttackShoot", false);
	listenToBoth();
}

void BossMoonAttackShotStateController::exit()
{
	fullExit();
}

bool BossMoonAttackShotStateController::handle(int event)
{
	switch (event)
	{
	case BossMoonEvent::Caught:
		_owner->setCaughtState();
		return true;
	case BossMoonEvent::TurnLeft:
	case BossMoonEvent::TurnRight:
		// The shot plays on; the next flight shows the new side.
		turn(event);
		return true;
	// Shot, Attack and Eat are refused, so a running shot is neither restarted nor replaced by
	// another attack.
	default:
		return false;
	}
}

void BossMoonAttackShotStateController::onComplete()
{
	fire(_owner->onShotFinished);
	_owner->setFlyState();
}

void BossMoonAttackShotStateController::onEvent(const std::string& name)
{
	if (name != "Shoot")
		return;
	if (BaseSound* sound = _owner->getShotSound())
		sound->start();
	fire(_owner->onShot);
}
