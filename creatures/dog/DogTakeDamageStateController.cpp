/*
 * Whines, bleeds and plays the flinch once, then returns the dog to standing. Only Damage is acted
 * on meanwhile, so orders to move or bite sent during the flinch are lost, not queued.
 */
#include "creatures/dog/DogTakeDamageStateController.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogStandingStateController.h"
#include "media/sound/BaseSound.h"

void DogTakeDamageStateController::enter()
{
	if (BaseSound* sound = owner->getWhineSound())
		sound->start();
	bloodAtHit(true);
	play("TakeDamage", false);
	Dog* dog = owner;
	onComplete([dog] { dog->setState(new DogStandingStateController()); });
}

void DogTakeDamageStateController::exit()
{
	completionOnlyExit();
}

void DogTakeDamageStateController::handleEvent(int event, void* argument)
{
	handleCommonEvent(event, argument);
}

int DogTakeDamageStateController::getStateId() const
{
	return DogStateId::TakeDamage;
}
