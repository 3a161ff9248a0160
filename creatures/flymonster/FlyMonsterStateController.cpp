/*
 * Shared steps for the fly monster's states. takeHit and faceAndWalk return true once they have
 * used an event, so a state can chain them and stop at the first match.
 */
#include "creatures/flymonster/FlyMonsterStateController.h"

#include "creatures/flymonster/FlyMonster.h"
#include "world/movement/BodyMovementController.h"

void FlyMonsterStateController::faceMovement()
{
	if (movement)
		setDirection(movement->facing);
}

bool FlyMonsterStateController::takeHit(int event, void* argument)
{
	if (event != FlyMonsterEvent::Damage)
		return false;
	owner->hit(static_cast<DamageInfo*>(argument));
	return true;
}

bool FlyMonsterStateController::faceAndWalk(int event)
{
	if (event != FlyMonsterEvent::MoveLeft && event != FlyMonsterEvent::MoveRight)
		return false;
	// Set before Walk is entered, because its enter turns the picture to this facing.
	if (movement)
		movement->facing = event == FlyMonsterEvent::MoveLeft ? 1 : 2;
	owner->setWalkState();
	return true;
}
