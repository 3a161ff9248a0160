#include "creatures/dog/DogBiteDashStateController.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogDashDamageInfo.h"
#include "creatures/dog/DogStandingStateController.h"
#include "media/sound/BaseSound.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

void DogBiteDashStateController::update(float dt)
{
	if (_moving)
		walkingStep(dt);
	else
	{
		alignBodyToGravity(dt);
		stepMovement(dt);
	}
}

void DogBiteDashStateController::enter()
{
	if (_movement)
		_movement->moveSpeed = _dog->getDashSpeed();
	if (BaseSound* sound = _dog->getBiteSound())
		sound->start();
	playAnimation("BiteDash", false);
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
		else if (name == "move_start")
			_moving = true;
		else if (name == "move_end")
			_moving = false;
	});
	_skeleton->setCompleteListener([this](int track, int) {
		if (track == 0)
			_dog->setState(new DogStandingStateController());
	});
}

void DogBiteDashStateController::exit()
{
	clearListeners();
}

void DogBiteDashStateController::handleEvent(int event, void* argument)
{
	handleCommonEvent(event, argument);
}

int DogBiteDashStateController::getStateId() const
{
	return DogStateId::BiteDash;
}

DamageInfo* DogBiteDashStateController::getDamageInfo(DamageItem*)
{
	return _attacking ? new DogDashDamageInfo(_dog) : nullptr;
}
