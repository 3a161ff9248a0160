/*
 * Shared steps for the small larva's states: handing a damage event to the larva, and passing the
 * movement's facing to setDirection.
 */
#include "creatures/larvasmall/LarvaSmallStateController.h"

#include "creatures/larvasmall/LarvaSmall.h"
#include "world/movement/BodyMovementController.h"

bool LarvaSmallStateController::takeHit(int event, void* argument)
{
	if (event != LarvaSmallEvent::Damage)
		return false;
	if (owner)
		owner->takeHit(static_cast<DamageInfo*>(argument));
	// Consumed even without an owner.
	return true;
}

void LarvaSmallStateController::faceMovement()
{
	if (movement)
		setDirection(movement->facing);
}
