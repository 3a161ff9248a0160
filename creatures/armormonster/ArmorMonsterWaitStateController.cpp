/*
 * Stands on guard with a looping animation and a standby sound that lasts as long as the state,
 * leaving on a move or attack order.
 */
#include "creatures/armormonster/ArmorMonsterWaitStateController.h"

#include "creatures/armormonster/ArmorMonster.h"
#include "world/movement/BodyMovementController.h"

void ArmorMonsterWaitStateController::enter()
{
	owner->startSound(ArmorMonster::StandbySound);
	play("Wait", true);
	faceMovement();
}

void ArmorMonsterWaitStateController::exit()
{
	owner->stopSound(ArmorMonster::StandbySound);
}

void ArmorMonsterWaitStateController::handleEvent(int event, void* argument)
{
	if (takeHit(event, argument))
		return;
	if ((event == ArmorMonsterEvent::MoveLeft || event == ArmorMonsterEvent::MoveRight) && movement)
	{
		// Facing is set before the switch, since the walk state turns to it on entry.
		movement->facing = event == ArmorMonsterEvent::MoveLeft ? 1 : 2;
		owner->setWalkState();
	}
	else if (event == ArmorMonsterEvent::Attack)
		owner->setAttackState();
}
