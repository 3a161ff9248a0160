/*
 * Plays the lunge and lets the animation's events switch two flags: one opens the window in which
 * getDamageInfo returns damage, the other picks the movement step in update. When the animation
 * completes, the dog goes back to standing.
 */
#include "creatures/dog/DogBiteDashStateController.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogDashDamageInfo.h"
#include "creatures/dog/DogStandingStateController.h"
#include "media/sound/BaseSound.h"
#include "world/movement/BodyMovementController.h"

void DogBiteDashStateController::update(float dt)
{
	// Outside the move window the body is still aligned to gravity and stepped, just without
	// walkingStep.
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
	if (movement)
		movement->moveSpeed = owner->getDashSpeed();
	if (BaseSound* sound = owner->getBiteSound())
		sound->start();
	play("BiteDash", false);
	onEvent([this](const std::string& name) {
		if (name == "attack_start")
		{
			// Raised before the strike, because getDamageInfo gives null while the flag is down.
			_attacking = true;
			owner->biteWhatTheJawsHold();
		}
		else if (name == "attack_end")
			_attacking = false;
		else if (name == "move_start")
			_moving = true;
		else if (name == "move_end")
			_moving = false;
	});
	Dog* dog = owner;
	onComplete([dog] { dog->setState(new DogStandingStateController()); });
}

void DogBiteDashStateController::exit()
{
	defaultExit();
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
	return _attacking ? new DogDashDamageInfo(owner) : nullptr;
}
