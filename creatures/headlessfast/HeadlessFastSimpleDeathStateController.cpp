/*
 * Plays the fall with blood and then loops the lying pose, or goes straight to that pose when
 * alreadyDead is set.
 */
#include "creatures/headlessfast/HeadlessFastSimpleDeathStateController.h"

#include "creatures/headlessfast/HeadlessFast.h"

void HeadlessFastSimpleDeathStateController::update(float dt)
{
	defaultUpdate(dt);
}

void HeadlessFastSimpleDeathStateController::enter()
{
	if (alreadyDead)
	{
		lying = true;
		play("Dead", true);
		return;
	}
	owner->emitBloodHitAtBody();
	owner->emitBloodDeadAtBody(1.0f);
	lying = false;
	play("Die", false);
	onCompleteOf("Die", [this] {
		// Once the pose has begun, a further completion must not start it again.
		if (lying)
			return;
		lying = true;
		play("Dead", true);
	});
}

void HeadlessFastSimpleDeathStateController::exit()
{
	completionOnlyExit();
}
