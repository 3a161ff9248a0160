/*
 * Gives the unborn's states their shared turning and damage handling.
 */
#include "creatures/unborn/UnbornStateController.h"

#include "creatures/unborn/Unborn.h"
#include "world/movement/BodyMovementController.h"

void UnbornStateController::faceMovement()
{
	if (movement)
		setDirection(movement->facing);
}

bool UnbornStateController::handleDamage(int event, void* argument)
{
	if (event != UnbornEvent::Damage)
		return false;
	if (owner)
		owner->handleDamage(static_cast<DamageInfo*>(argument));
	// Damage counts as handled even without an owner.
	return true;
}
