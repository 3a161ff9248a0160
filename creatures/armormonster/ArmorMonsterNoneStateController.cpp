/*
 * Takes the monster out of play on entry and puts it back on exit.
 */
#include "creatures/armormonster/ArmorMonsterNoneStateController.h"

#include "creatures/armormonster/ArmorMonster.h"
#include "world/movement/BodyMovementController.h"

void ArmorMonsterNoneStateController::enter()
{
	owner->setInPlay(false);
}

void ArmorMonsterNoneStateController::exit()
{
	owner->setInPlay(true);
}
