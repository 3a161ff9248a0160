/*
 * Holds the moon still in a looping animation until the owner's caught duration has passed, then
 * strikes the catcher. Release and FinalGrab end the wait early; a repeated Caught is refused and
 * leaves the timer running.
 */
#include "bosses/moon/states/BossMoonCaughtStateController.h"

#include "bosses/moon/BossMoon.h"
#include "bosses/moon/BossMoonEvent.h"
#include "bosses/moon/states/BossMoonAttackCatcherStateController.h"

void BossMoonCaughtStateController::enter()
{
	_timer = 0.0f;
	play("Caught", true);
	halt();
}

void BossMoonCaughtStateController::update(float dt)
{
	_timer += dt;
	if (_timer >= _owner->getCaughtDuration())
		_owner->setState(new BossMoonAttackCatcherStateController());
}

bool BossMoonCaughtStateController::handle(int event)
{
	if (event == BossMoonEvent::Release)
	{
		_owner->setFlyState();
		return true;
	}
	if (event == BossMoonEvent::FinalGrab)
	{
		_owner->setFinalGrabState();
		return true;
	}
	return false;
}
