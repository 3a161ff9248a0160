/*
 * Takes the headless out of play and hides its skeleton on entry; leaving undoes both for the next
 * state.
 */
#include "creatures/headless/HeadlessNoneStateController.h"

#include "creatures/headless/Headless.h"
#include "world/display/SkeletonAnimationBody.h"

void HeadlessNoneStateController::enter()
{
	owner->setEnabled(false);
	if (skeleton)
		skeleton->setVisible(false);
}

void HeadlessNoneStateController::exit()
{
	owner->setEnabled(true);
	if (skeleton)
		skeleton->setVisible(true);
}
