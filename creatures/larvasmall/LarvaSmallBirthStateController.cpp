/*
 * Plays the Birth animation once, screams at its birth_scream event and lies down when it
 * completes.
 */
#include "creatures/larvasmall/LarvaSmallBirthStateController.h"

#include "creatures/larvasmall/LarvaSmall.h"

void LarvaSmallBirthStateController::enter()
{
	play("Birth", false);
	LarvaSmall* larva = owner;
	onEvent([larva](const std::string& name) {
		if (name == "birth_scream")
			larva->startSound(LarvaSmall::BirthScream);
	});
	onComplete([larva] { larva->setLieState(); });
}
