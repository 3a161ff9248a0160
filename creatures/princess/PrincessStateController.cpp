/*
 * Helpers shared by the princess's states, which mirror the skeleton and turn damage and facing
 * events into state changes. A true result means the event is used up and the caller stops there.
 */
#include "creatures/princess/PrincessStateController.h"

#include "creatures/common/CreatureDamage.h"
#include "creatures/princess/Princess.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/movement/BodyMovementController.h"

void PrincessStateController::faceMovement()
{
	if (movement)
		setDirection(movement->facing);
}

bool PrincessStateController::handleDamage(int event, void* argument)
{
	if (event != PrincessEvent::Damage)
		return false;
	const DamageInfo* info = static_cast<DamageInfo*>(argument);
	// A missing, harmless or non-player blow is still used up, so callers do not look at it again.
	if (!info || info->getDamage() <= 0.0f || info->getType() != DamageType::PlayerAttackDamageInfo)
		return true;
	// The princess is only ever hurt, never killed by a blow.
	CreatureDamage::reportPlayerHit(owner, info);
	if (owner->damagedCallback)
		owner->damagedCallback();
	owner->setTakeDamageState();
	return true;
}

bool PrincessStateController::faceAndWalk(int event)
{
	if (event != PrincessEvent::FaceLeft && event != PrincessEvent::FaceRight)
		return false;
	// Facing is 1 for left and 2 for right, stored before the switch because the walk state's
	// enter mirrors the skeleton from it.
	if (movement)
		movement->facing = event == PrincessEvent::FaceLeft ? 1 : 2;
	owner->setWalkState();
	return true;
}
