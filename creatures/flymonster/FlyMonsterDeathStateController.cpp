/*
 * Plays the death sound and the Die animation once, then moves to Dead when the animation
 * completes.
 */
#include "creatures/flymonster/FlyMonsterDeathStateController.h"

#include "creatures/flymonster/FlyMonster.h"
#include "world/movement/BodyMovementController.h"

void FlyMonsterDeathStateController::enter()
{
	owner->startSound(FlyMonster::DieSound);
	play("Die", false);
	FlyMonster* monster = owner;
	onComplete([monster] { monster->setDeadState(); });
}
