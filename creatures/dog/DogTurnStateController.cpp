/*
 * Plays the flip and swaps the facing only when it completes, so a turn cut short by a blow keeps
 * the old side. The swap precedes standing, whose entry reads the facing.
 */
#include "creatures/dog/DogTurnStateController.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogStandingStateController.h"
#include "world/movement/BodyMovementController.h"

void DogTurnStateController::enter()
{
	play("Flip", false);
	Dog* dog = owner;
	BodyMovementController* turning = movement;
	onComplete([dog, turning] {
		if (turning)
			turning->facing = turning->facing == 1 ? 2 : 1;
		dog->setState(new DogStandingStateController());
	});
}

void DogTurnStateController::exit()
{
	completionOnlyExit();
}

void DogTurnStateController::handleEvent(int event, void* argument)
{
	handleCommonEvent(event, argument);
}

int DogTurnStateController::getStateId() const
{
	return DogStateId::Turn;
}
