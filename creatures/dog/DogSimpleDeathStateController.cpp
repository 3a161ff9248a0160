#include "creatures/dog/DogSimpleDeathStateController.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogDeadStateController.h"
#include "media/sound/BaseSound.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"

void DogSimpleDeathStateController::enter()
{
	playAnimation("Die", false);
	if (BaseSound* sound = _dog->getWhineSound())
		sound->start();
	bloodAtHit(false);
	if (ParticlesBody* blood = _dog->getBloodParticles())
		blood->resetSystem();
	if (_skeleton)
		_skeleton->setCompleteListener([this](int track, int) {
			if (track == 0)
				_dog->setState(new DogDeadStateController(0));
		});
}

void DogSimpleDeathStateController::exit()
{
	clearCompleteListener();
}

void DogSimpleDeathStateController::handleEvent(int, void*) {}

int DogSimpleDeathStateController::getStateId() const
{
	return DogStateId::SimpleDeath;
}
