/*
 * Takes the larva out of play on entry and puts it back on exit.
 */
#include "creatures/larvafly/LarvaFlyNoneStateController.h"

#include "creatures/larvafly/LarvaFly.h"

void LarvaFlyNoneStateController::enter()
{
	owner->setInPlay(false);
}

void LarvaFlyNoneStateController::exit()
{
	owner->setInPlay(true);
}
