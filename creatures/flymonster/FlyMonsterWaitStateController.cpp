/*
 * Hovers until an order comes; both an attack and a recoil end here.
 */
#include "creatures/flymonster/FlyMonsterWaitStateController.h"

#include "creatures/flymonster/FlyMonster.h"
#include "world/movement/BodyMovementController.h"

void FlyMonsterWaitStateController::enter()
{
	play("Wait", true);
	faceMovement();
	owner->startSound(FlyMonster::WaitSound);
}

void FlyMonsterWaitStateController::exit()
{
	// The sound belongs to the state, so stopping it here covers each way out.
	owner->stopSound(FlyMonster::WaitSound);
}

void FlyMonsterWaitStateController::handleEvent(int event, void* argument)
{
	if (takeHit(event, argument) || faceAndWalk(event))
		return;
	if (event == FlyMonsterEvent::SitDown)
		owner->setSitState();
	else if (event == FlyMonsterEvent::Attack)
		owner->setAttackState();
}
