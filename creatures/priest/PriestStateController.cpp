/*
 * Gives the priest's states their shared steps for facing, damage and listener clean-up.
 */
#include "creatures/priest/PriestStateController.h"

#include "creatures/priest/Priest.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

void PriestStateController::faceMovement()
{
	if (movement)
		setDirection(movement->facing);
}

bool PriestStateController::handleDamage(int event, void* argument)
{
	if (event != PriestEvent::Damage)
		return false;
	// The cast is unchecked, so a damage event must carry a DamageInfo pointer.
	if (owner)
		owner->handleDamage(static_cast<DamageInfo*>(argument));
	return true;
}

void PriestStateController::clearEventListener()
{
	if (skeleton)
		skeleton->setEventListener(nullptr);
}
