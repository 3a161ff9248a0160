/*
 * Plays the flinch once with three sounds started together; when the animation completes, the
 * princess goes on to crying.
 */
#include "creatures/princess/PrincessTakeDamageStateController.h"

#include "creatures/princess/Princess.h"

void PrincessTakeDamageStateController::enter()
{
	play("TakeDamage", false);
	Princess* princess = owner;
	onComplete([princess] { princess->setCryState(); });
	owner->startSound(Princess::SighSound);
	owner->startSound(Princess::ImpactSound);
	owner->startSound(Princess::CrackSound);
}
