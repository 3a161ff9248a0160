/*
 * Takes the creature out of play on entry by disabling it and hiding its skeleton, and undoes both
 * on exit.
 */
#include "creatures/headlessfast/HeadlessFastNoneStateController.h"

#include "creatures/headlessfast/HeadlessFast.h"
#include "world/display/SkeletonAnimationBody.h"

void HeadlessFastNoneStateController::update(float)
{
}

void HeadlessFastNoneStateController::enter()
{
	owner->setEnabled(false);
	if (skeleton)
		skeleton->setVisible(false);
}

void HeadlessFastNoneStateController::exit()
{
	owner->setEnabled(true);
	if (skeleton)
		skeleton->setVisible(true);
}
