/*
 * The state between attacks: each event it accepts either turns the moon or replaces this state,
 * and the attacks started here come back through setFlyState. It installs no listeners, so it
 * needs no exit.
 */
#include "bosses/moon/states/BossMoonFlyStateController.h"

#include "bosses/moon/BossMoon.h"
#include "bosses/moon/BossMoonEvent.h"
#include "bosses/moon/states/BossMoonAttackShotStateController.h"
#include "bosses/moon/states/BossMoonEatStateController.h"

void BossMoonFlyStateController::enter()
{
	playFlyAnimation();
	fly();
}

bool BossMoonFlyStateController::handle(int event)
{
	switch (event)
	{
	case BossMoonEvent::Caught:
		_owner->setCaughtState();
		return true;
	case BossMoonEvent::TurnLeft:
	case BossMoonEvent::TurnRight:
		// Turning to the side it already flies leaves the flight and its animation alone.
		if (turn(event))
			playFlyAnimation();
		return true;
	case BossMoonEvent::Shot:
		_owner->setState(new BossMoonAttackShotStateController());
		return true;
	case BossMoonEvent::Attack:
		_owner->setAttackSimpleState();
		return true;
	case BossMoonEvent::Eat:
		_owner->setState(new BossMoonEatStateController());
		return true;
	// Release and FinalGrab end up here, as they matter only to a held moon.
	default:
		return false;
	}
}
