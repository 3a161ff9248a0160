#include "creatures/priest/PriestDeathStateController.h"

#include "creatures/priest/Priest.h"
#include "creatures/priest/PriestNames.h"

void PriestDeathStateController::enter()
{
	owner->emitBloodAtBody();
	deadShown = false;
	play(PriestAnimation::Death, false);
	onCompleteOf(PriestAnimation::Death, [this] {
		if (deadShown)
			return;
		Priest* priest = owner;
		deadShown = true;
		if (priest->deathCallback)
			priest->deathCallback(priest);
		// The callback may have moved the priest on; then the pose is no longer ours to set.
		if (isCurrent())
			play(PriestAnimation::Dead, false);
	});
	faceMovement();
}

void PriestDeathStateController::exit()
{
	completionOnlyExit();
}

void PriestDeathStateController::update(float dt)
{
	defaultUpdate(dt);
}

void PriestDeathStateController::handleEvent(int, void*)
{
}
