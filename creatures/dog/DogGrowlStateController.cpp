#include "creatures/dog/DogGrowlStateController.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogStandingStateController.h"
#include "media/sound/BaseSound.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"

void DogGrowlStateController::enter()
{
	_dog->setGrowlCount(0);
	playAnimation("Growl", true);
	if (!_skeleton)
		return;
	_skeleton->setCompleteListener([](int, int) {});
	_skeleton->setEventListener([this](int, const skeleton::Event* event) {
		if (!event || event->getName() != "growl")
			return;
		_dog->setGrowlCount(_dog->getGrowlCount() + 1);
		if (BaseSound* sound = _dog->getGrowlSound())
			sound->start();
	});
}

void DogGrowlStateController::exit()
{
	clearListeners();
}

void DogGrowlStateController::handleEvent(int event, void* argument)
{
	if (handleCommonEvent(event, argument))
		return;
	if (event == DogEvent::MoveLeft || event == DogEvent::MoveRight)
		moveOrTurn(event, argument);
	else if (event == DogEvent::Stand)
		_dog->setState(new DogStandingStateController());
}

int DogGrowlStateController::getStateId() const
{
	return DogStateId::Growl;
}
