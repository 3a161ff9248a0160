/*
 * Loops the Sit animation until an order comes: damage goes to hit, a move order turns and walks,
 * Stop hovers and Attack attacks.
 */
#include "creatures/flymonster/FlyMonsterSitStateController.h"

#include "creatures/flymonster/FlyMonster.h"
#include "world/movement/BodyMovementController.h"

void FlyMonsterSitStateController::enter()
{
	play("Sit", true);
	faceMovement();
}

void FlyMonsterSitStateController::handleEvent(int event, void* argument)
{
	if (takeHit(event, argument) || faceAndWalk(event))
		return;
	if (event == FlyMonsterEvent::Stop)
		owner->setWaitState();
	else if (event == FlyMonsterEvent::Attack)
		owner->setAttackState();
}
