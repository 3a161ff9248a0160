#include "creatures/dog/DogTurnStateController.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogStandingStateController.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

void DogTurnStateController::enter()
{
	playAnimation("Flip", false);
	if (_skeleton)
		_skeleton->setCompleteListener([this](int track, int) {
			if (track != 0)
				return;
			if (_movement)
				_movement->facing = _movement->facing == 1 ? 2 : 1;
			_dog->setState(new DogStandingStateController());
		});
}

void DogTurnStateController::exit()
{
	clearCompleteListener();
}

void DogTurnStateController::handleEvent(int event, void* argument)
{
	handleCommonEvent(event, argument);
}

int DogTurnStateController::getStateId() const
{
	return DogStateId::Turn;
}
