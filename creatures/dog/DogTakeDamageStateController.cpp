#include "creatures/dog/DogTakeDamageStateController.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogStandingStateController.h"
#include "media/sound/BaseSound.h"
#include "world/display/SkeletonAnimationBody.h"

void DogTakeDamageStateController::enter()
{
	if (BaseSound* sound = _dog->getWhineSound())
		sound->start();
	bloodAtHit(true);
	playAnimation("TakeDamage", false);
	if (_skeleton)
		_skeleton->setCompleteListener([this](int track, int) {
			if (track == 0)
				_dog->setState(new DogStandingStateController());
		});
}

void DogTakeDamageStateController::exit()
{
	clearCompleteListener();
}

void DogTakeDamageStateController::handleEvent(int event, void* argument)
{
	handleCommonEvent(event, argument);
}

int DogTakeDamageStateController::getStateId() const
{
	return DogStateId::TakeDamage;
}
