/*
 * Takes the unborn out of play with its fists off, and puts it back on leaving.
 */
#include "creatures/unborn/UnbornNoneStateController.h"

#include "creatures/unborn/Unborn.h"

void UnbornNoneStateController::update(float)
{
}

void UnbornNoneStateController::enter()
{
	owner->setInPlay(false);
	owner->setFistsActive(false, false);
}

void UnbornNoneStateController::exit()
{
	owner->setInPlay(true);
}
