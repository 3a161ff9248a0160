/*
 * Drives the dog left or right at a walk or a run, stepping the movement toward its facing on each
 * update. The pace kind ties this together: setPace records it with the loop and the speed, and
 * getStateId reports Walking or Running by it. Orders to move the same way change the pace in
 * place, while the opposite way and the other actions replace the state.
 */
#include "creatures/dog/DogMovingStateController.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogBiteDashStateController.h"
#include "creatures/dog/DogBiteStateController.h"
#include "creatures/dog/DogGrowlStateController.h"
#include "creatures/dog/DogStandingStateController.h"
#include "creatures/dog/DogTurnStateController.h"
#include "world/movement/BodyMovementController.h"

DogMovingStateController::DogMovingStateController(int direction, float paceFactor) :
	_direction(direction), _paceFactor(paceFactor)
{
}

void DogMovingStateController::update(float dt)
{
	walkingStep(dt);
}

void DogMovingStateController::enter()
{
	if (movement)
		movement->facing = _direction;
	setDirection(_direction);
	setPace(_paceFactor);
}

void DogMovingStateController::setPace(float factor)
{
	// Both factors are exact in binary, so == holds for them; 0.6 would match neither branch. The
	// _paceKind test keeps a repeated order from starting the loop again.
	if (factor == 0.5f && _paceKind != 1)
	{
		_paceKind = 1;
		play("Walk", true);
		if (movement)
			movement->moveSpeed = owner->getWalkSpeed();
	}
	else if (factor == 1.0f && _paceKind != 2)
	{
		_paceKind = 2;
		play("Run", true);
		if (movement)
			movement->moveSpeed = owner->getRunSpeed();
	}
}

void DogMovingStateController::handleEvent(int event, void* argument)
{
	if (handleCommonEvent(event, argument))
		return;
	switch (event)
	{
	case DogEvent::MoveLeft:
	case DogEvent::MoveRight:
		// MoveLeft wants facing 1 and MoveRight 2. A move without argument gives 0.0, which
		// setPace ignores, so the dog keeps its pace.
		if (facing() == (event == DogEvent::MoveLeft ? 1 : 2))
			setPace(argument ? *static_cast<float*>(argument) : 0.0f);
		else
			owner->setState(new DogTurnStateController());
		break;
	case DogEvent::Stand:
		owner->setState(new DogStandingStateController());
		break;
	case DogEvent::Bite:
		owner->setState(new DogBiteStateController());
		break;
	case DogEvent::Growl:
		owner->setState(new DogGrowlStateController());
		break;
	case DogEvent::BiteDash:
		owner->setState(new DogBiteDashStateController());
		break;
	default:
		break;
	}
}

int DogMovingStateController::getStateId() const
{
	if (_paceKind == 1)
		return DogStateId::Walking;
	if (_paceKind == 2)
		return DogStateId::Running;
	return DogStateId::None;
}
