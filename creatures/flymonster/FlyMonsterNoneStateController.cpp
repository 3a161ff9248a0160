/*
 * Entering switches the monster off and leaving switches it on again, so both halves must stay
 * paired.
 */
#include "creatures/flymonster/FlyMonsterNoneStateController.h"

#include "creatures/flymonster/FlyMonster.h"
#include "world/movement/BodyMovementController.h"

void FlyMonsterNoneStateController::enter()
{
	owner->setEnabled(false);
}

void FlyMonsterNoneStateController::exit()
{
	owner->setEnabled(true);
}
