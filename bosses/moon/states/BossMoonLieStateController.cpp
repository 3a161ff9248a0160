/*
 * Loops the lying animation until an Attack event starts the last blow; every other event is
 * refused, Caught included.
 */
#include "bosses/moon/states/BossMoonLieStateController.h"

#include "bosses/moon/BossMoon.h"
#include "bosses/moon/BossMoonEvent.h"
#include "bosses/moon/states/BossMoonLastAttackStateController.h"

void BossMoonLieStateController::enter()
{
	play("Lie", true);
}

bool BossMoonLieStateController::handle(int event)
{
	if (event != BossMoonEvent::Attack)
		return false;
	_owner->setState(new BossMoonLastAttackStateController());
	return true;
}
