/*
 * Loops the bark animation and starts the bark sound on each "bark" event it fires. Incoming
 * events go to handleCommonEvent first; what it leaves can end the barking in a standing state or
 * go to moveOrTurn.
 */
#include "creatures/dog/DogBarkStateController.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogStandingStateController.h"
#include "media/sound/BaseSound.h"
#include "world/display/SkeletonAnimationBody.h"

void DogBarkStateController::enter()
{
	play("Bark", true);
	Dog* dog = owner;
	onEvent([dog](const std::string& name) {
		if (name == "bark")
			if (BaseSound* sound = dog->getBarkSound())
				sound->start();
	});
}

void DogBarkStateController::exit()
{
	// Drops the listener so that a late "bark" event cannot start the sound after this state is
	// left.
	if (skeleton)
		skeleton->setEventListener(nullptr);
}

void DogBarkStateController::handleEvent(int event, void* argument)
{
	if (handleCommonEvent(event, argument))
		return;
	if (event == DogEvent::StopBarking || event == DogEvent::Stand)
		owner->setState(new DogStandingStateController());
	else if (event == DogEvent::MoveLeft || event == DogEvent::MoveRight)
		moveOrTurn(event, argument);
}

int DogBarkStateController::getStateId() const
{
	return DogStateId::Bark;
}
