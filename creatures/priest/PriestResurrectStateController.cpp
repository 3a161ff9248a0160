/*
 * Plays the ritual once, passes its animation events to the priest's resurrect callback and
 * returns to standing on completion.
 */
#include "creatures/priest/PriestResurrectStateController.h"

#include "creatures/priest/Priest.h"
#include "creatures/priest/PriestNames.h"

void PriestResurrectStateController::enter()
{
	play(PriestAnimation::Resurrect, false);
	Priest* priest = owner;
	onCompleteOf(PriestAnimation::Resurrect, [priest] { priest->setStandingState(); });
	// The event name is not checked, so any event in the animation calls the callback, possibly
	// several times per ritual.
	onEvent([priest](const std::string&) {
		if (priest->resurrectEventCallback)
			priest->resurrectEventCallback(priest);
	});
}

void PriestResurrectStateController::exit()
{
	completionOnlyExit();
}

void PriestResurrectStateController::update(float dt)
{
	defaultUpdate(dt);
}

void PriestResurrectStateController::handleEvent(int event, void* argument)
{
	handleDamage(event, argument);
}
