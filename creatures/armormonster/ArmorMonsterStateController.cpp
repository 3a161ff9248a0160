/*
 * Shared helpers for the states: one turns the monster to its movement's facing, the other sends
 * damage to the barrier rule.
 */
#include "creatures/armormonster/ArmorMonsterStateController.h"

#include "creatures/armormonster/ArmorMonster.h"
#include "world/movement/BodyMovementController.h"

void ArmorMonsterStateController::faceMovement()
{
	if (movement)
		setDirection(movement->facing);
}

bool ArmorMonsterStateController::takeHit(int event, void* argument)
{
	if (event != ArmorMonsterEvent::Damage)
		return false;
	owner->barrierHit(static_cast<DamageInfo*>(argument));
	return true;
}
