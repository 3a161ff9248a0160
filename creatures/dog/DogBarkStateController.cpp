#include "creatures/dog/DogBarkStateController.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogStandingStateController.h"
#include "media/sound/BaseSound.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"

void DogBarkStateController::enter()
{
	playAnimation("Bark", true);
	if (_skeleton)
		_skeleton->setEventListener([this](int, const skeleton::Event* event) {
			if (event && event->getName() == "bark")
				if (BaseSound* sound = _dog->getBarkSound())
					sound->start();
		});
}

void DogBarkStateController::exit()
{
	if (_skeleton)
		_skeleton->setEventListener(nullptr);
}

void DogBarkStateController::handleEvent(int event, void* argument)
{
	if (handleCommonEvent(event, argument))
		return;
	if (event == DogEvent::StopBarking || event == DogEvent::Stand)
		_dog->setState(new DogStandingStateController());
	else if (event == DogEvent::MoveLeft || event == DogEvent::MoveRight)
		moveOrTurn(event, argument);
}

int DogBarkStateController::getStateId() const
{
	return DogStateId::Bark;
}
