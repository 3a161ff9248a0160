/*
 * Disables the dog, plays its dead animation and adjusts the skeleton to the kind of death.
 */
#include "creatures/dog/DogDeadStateController.h"

#include "creatures/dog/Dog.h"
#include "world/display/SkeletonAnimationBody.h"

DogDeadStateController::DogDeadStateController(int deathKind) : _deathKind(deathKind) {}

void DogDeadStateController::enter()
{
	owner->setEnabled(false);
	completionOnlyExit();
	play("Dead", true);
	if (!skeleton)
		return;
	if (_deathKind == 1)
		skeleton->setScaleY(0.0f);
	else if (_deathKind == 2)
		skeleton->setOpacity(0);
}

// Swallows each event, so none of them can bring the dog out of this state.
void DogDeadStateController::handleEvent(int, void*) {}

int DogDeadStateController::getStateId() const
{
	// A kind other than 1 or 2 gives the plain SimpleDeath id.
	return DogStateId::SimpleDeath + (_deathKind == 1 || _deathKind == 2 ? _deathKind : 0);
}
