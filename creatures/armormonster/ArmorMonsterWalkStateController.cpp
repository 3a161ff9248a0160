/*
 * Walks with a chase sound until told to stop or attack, turning in place of restarting when the
 * direction changes.
 */
#include "creatures/armormonster/ArmorMonsterWalkStateController.h"

#include "creatures/armormonster/ArmorMonster.h"
#include "world/movement/BodyMovementController.h"

void ArmorMonsterWalkStateController::enter()
{
	owner->startSound(ArmorMonster::ChaseSound);
	play("Walk", true);
	faceMovement();
	if (movement)
		movement->moveSpeed = owner->walkSpeed;
}

void ArmorMonsterWalkStateController::exit()
{
	owner->stopSound(ArmorMonster::ChaseSound);
}

void ArmorMonsterWalkStateController::handleEvent(int event, void* argument)
{
	if (takeHit(event, argument))
		return;
	// Only an order against the current facing turns the monster, so the handler can repeat the
	// same move order every update without effect.
	if (event == ArmorMonsterEvent::MoveLeft && movement && movement->facing == 2)
	{
		movement->facing = 1;
		setDirection(1);
	}
	else if (event == ArmorMonsterEvent::MoveRight && movement && movement->facing == 1)
	{
		movement->facing = 2;
		setDirection(2);
	}
	else if (event == ArmorMonsterEvent::Stop || event == ArmorMonsterEvent::WalkStop)
		owner->setWaitState();
	else if (event == ArmorMonsterEvent::Attack)
		owner->setAttackState();
}
