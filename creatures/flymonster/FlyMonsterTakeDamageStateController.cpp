/*
 * Plays the recoil once, then runs damageTakenCallback before Wait, so the handler is back in its
 * chase by then.
 */
#include "creatures/flymonster/FlyMonsterTakeDamageStateController.h"

#include "creatures/flymonster/FlyMonster.h"
#include "world/movement/BodyMovementController.h"

void FlyMonsterTakeDamageStateController::enter()
{
	play("TakeDamage", false);
	FlyMonster* monster = owner;
	onComplete([monster] {
		if (monster->damageTakenCallback)
			monster->damageTakenCallback();
		monster->setWaitState();
	});
}
