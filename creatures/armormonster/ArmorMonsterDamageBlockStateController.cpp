/*
 * Plays the block animation once and then returns to waiting; this state overrides no event
 * handling of its own.
 */
#include "creatures/armormonster/ArmorMonsterDamageBlockStateController.h"

#include "creatures/armormonster/ArmorMonster.h"
#include "world/movement/BodyMovementController.h"

void ArmorMonsterDamageBlockStateController::enter()
{
	ArmorMonster* monster = owner;
	playOnce("DamageBlock", [monster] { monster->setWaitState(); });
}
