#include "bosses/moon/states/BossMoonFinalGrabStateController.h"

#include "bosses/moon/BossMoon.h"

void BossMoonFinalGrabStateController::enter()
{
	// Caught has halted it already.
	play("FinalGrab", false);
	listenToBoth();
}

void BossMoonFinalGrabStateController::onComplete()
{
	fire(_owner->onFinalGrabFinished);
}

void BossMoonFinalGrabStateController::onEvent(const std::string& name)
{
	if (name == "Grab")
		fire(_owner->onFinalGrab);
	else if (name == "SwingRight")
		playArmSound(_armRight, "BOSS_MOON_SWING_SHORT");
}

void BossMoonFinalGrabStateController::exit()
{
	// Left behind, its listeners would call this state after the moon deleted it.
	fullExit();
}
