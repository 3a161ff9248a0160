#include "creatures/dog/DogBiteStateController.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogDamageInfo.h"
#include "creatures/dog/DogStandingStateController.h"
#include "media/sound/BaseSound.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"

void DogBiteStateController::enter()
{
	playAnimation("Bite", true);
	if (!_skeleton)
		return;
	_skeleton->setEventListener([this](int, const skeleton::Event* event) {
		if (!event)
			return;
		const std::string& name = event->getName();
		if (name == "attack_start")
			_attacking = true;
		else if (name == "attack_end")
			_attacking = false;
		else if (name == "bite")
			if (BaseSound* sound = _dog->getBiteSound())
				sound->start();
	});
	_skeleton->setCompleteListener([this](int track, int) {
		if (track == 0)
			_dog->setState(new DogStandingStateController());
	});
}

void DogBiteStateController::exit()
{
	clearListeners();
}

void DogBiteStateController::handleEvent(int event, void* argument)
{
	handleCommonEvent(event, argument);
}

int DogBiteStateController::getStateId() const
{
	return DogStateId::Bite;
}

DamageInfo* DogBiteStateController::getDamageInfo(DamageItem*)
{
	return _attacking ? new DogDamageInfo() : nullptr;
}
