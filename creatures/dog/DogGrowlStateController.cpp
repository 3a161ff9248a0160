/*
 * Keeps the growl count on the dog, where DogGuardBehaviour::cornered reads it to decide when to
 * close in. The count restarts at zero on entry and rises by one per "growl" event, even when
 * there is no sound to play.
 */
#include "creatures/dog/DogGrowlStateController.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogStandingStateController.h"
#include "media/sound/BaseSound.h"

void DogGrowlStateController::enter()
{
	owner->setGrowlCount(0);
	play("Growl", true);
	// The end of a loop does nothing, so growling goes on until something replaces the state.
	onComplete([] {});
	Dog* dog = owner;
	onEvent([dog](const std::string& name) {
		if (name != "growl")
			return;
		dog->setGrowlCount(dog->getGrowlCount() + 1);
		if (BaseSound* sound = dog->getGrowlSound())
			sound->start();
	});
}

void DogGrowlStateController::exit()
{
	defaultExit();
}

void DogGrowlStateController::handleEvent(int event, void* argument)
{
	if (handleCommonEvent(event, argument))
		return;
	if (event == DogEvent::MoveLeft || event == DogEvent::MoveRight)
		moveOrTurn(event, argument);
	else if (event == DogEvent::Stand)
		owner->setState(new DogStandingStateController());
}

int DogGrowlStateController::getStateId() const
{
	return DogStateId::Growl;
}
