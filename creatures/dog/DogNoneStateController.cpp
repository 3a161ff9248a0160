#include "creatures/dog/DogNoneStateController.h"

#include "creatures/dog/Dog.h"
#include "world/display/SkeletonAnimationBody.h"

void DogNoneStateController::update(float) {}

void DogNoneStateController::enter()
{
	_dog->setEnabled(false);
	if (_skeleton)
		_skeleton->setVisible(false);
}

void DogNoneStateController::exit()
{
	if (_skeleton)
		_skeleton->setVisible(true);
	_dog->setEnabled(true);
}

void DogNoneStateController::handleEvent(int, void*) {}
