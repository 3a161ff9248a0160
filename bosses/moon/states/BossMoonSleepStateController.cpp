/*
 * Flies asleep with a sound that enter starts and exit stops. The one event it answers is Caught,
 * which leads to the awakening and not to the caught state.
 */
#include "bosses/moon/states/BossMoonSleepStateController.h"

#include "bosses/moon/BossMoon.h"
#include "bosses/moon/BossMoonEvent.h"
#include "bosses/moon/states/BossMoonAwakeStateController.h"
#include "media/sound/BaseSound.h"

void BossMoonSleepStateController::enter()
{
	play("Sleep", true);
	if (BaseSound* sound = _owner->getValarSound())
		sound->start();
	fly();
}

void BossMoonSleepStateController::exit()
{
	if (BaseSound* sound = _owner->getValarSound())
		sound->stop();
}

bool BossMoonSleepStateController::handle(int event)
{
	if (event != BossMoonEvent::Caught)
		return false;
	_owner->setState(new BossMoonAwakeStateController());
	return true;
}
