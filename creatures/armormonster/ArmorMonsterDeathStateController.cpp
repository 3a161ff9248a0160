/*
 * Starts the death sound and plays the fall once, its end handing over to the dead state.
 */
#include "creatures/armormonster/ArmorMonsterDeathStateController.h"

#include "creatures/armormonster/ArmorMonster.h"
#include "world/movement/BodyMovementController.h"

void ArmorMonsterDeathStateController::enter()
{
	owner->startSound(ArmorMonster::DieSound);
	ArmorMonster* monster = owner;
	playOnce("Die", [monster] { monster->setDeadState(); });
}
