/*
 * Takes the dog out of play on entry, hidden and disabled, and undoes both on exit; the empty
 * update neither aligns nor moves it.
 */
#include "creatures/dog/DogNoneStateController.h"

#include "creatures/dog/Dog.h"
#include "world/display/SkeletonAnimationBody.h"

void DogNoneStateController::update(float) {}

void DogNoneStateController::enter()
{
	owner->setEnabled(false);
	if (skeleton)
		skeleton->setVisible(false);
}

void DogNoneStateController::exit()
{
	if (skeleton)
		skeleton->setVisible(true);
	owner->setEnabled(true);
}

void DogNoneStateController::handleEvent(int, void*) {}
