/*
 * Plays the flinch once, then sends the larva to its lie state.
 */
#include "creatures/larvasmall/LarvaSmallTakeDamageStateController.h"

#include "creatures/larvasmall/LarvaSmall.h"

void LarvaSmallTakeDamageStateController::enter()
{
	play("Damage", false);
	LarvaSmall* larva = owner;
	onComplete([larva] { larva->setLieState(); });
}
