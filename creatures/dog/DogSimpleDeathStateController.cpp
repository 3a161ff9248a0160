/*
 * Plays the fall once with a whine and blood, then puts the dog in its dead state with 0 when the
 * animation completes. Events are ignored, so a further blow cannot restart the death.
 */
#include "creatures/dog/DogSimpleDeathStateController.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogDeadStateController.h"
#include "media/sound/BaseSound.h"
#include "world/display/ParticlesBody.h"

void DogSimpleDeathStateController::enter()
{
	play("Die", false);
	if (BaseSound* sound = owner->getWhineSound())
		sound->start();
	bloodAtHit(false);
	if (ParticlesBody* blood = owner->getBloodParticles())
		blood->resetSystem();
	Dog* dog = owner;
	onComplete([dog] { dog->setState(new DogDeadStateController(0)); });
}

void DogSimpleDeathStateController::exit()
{
	completionOnlyExit();
}

void DogSimpleDeathStateController::handleEvent(int, void*) {}

int DogSimpleDeathStateController::getStateId() const
{
	return DogStateId::SimpleDeath;
}
