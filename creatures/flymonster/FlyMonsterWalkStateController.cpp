/*
 * Chases at full walkSpeed with the Walk animation looping, until an order changes the state.
 */
#include "creatures/flymonster/FlyMonsterWalkStateController.h"

#include "creatures/flymonster/FlyMonster.h"
#include "world/movement/BodyMovementController.h"

void FlyMonsterWalkStateController::enter()
{
	// Set on each entry, because Attack leaves the same controller at walkSpeed / 2.5.
	if (movement)
		movement->moveSpeed = owner->walkSpeed;
	play("Walk", true);
	faceMovement();
}

void FlyMonsterWalkStateController::handleEvent(int event, void* argument)
{
	if (takeHit(event, argument))
		return;
	if ((event == FlyMonsterEvent::MoveLeft || event == FlyMonsterEvent::MoveRight) && movement)
	{
		const int facing = event == FlyMonsterEvent::MoveLeft ? 1 : 2;
		// The handler repeats its move order on update after update, so an unchanged side is
		// skipped.
		if (movement->facing != facing)
		{
			movement->facing = facing;
			setDirection(facing);
		}
	}
	else if (event == FlyMonsterEvent::Attack)
		owner->setAttackState();
	else if (event == FlyMonsterEvent::Stop || event == FlyMonsterEvent::Halt)
		owner->setWaitState();
	else if (event == FlyMonsterEvent::SitDown)
		owner->setSitState();
}
