/*
 * Flattens the headless by scaling its skeleton to zero height, then puts it in the none state, or
 * does so at once without a skeleton. It reports the Dead id, so the handler leaves it alone
 * meanwhile.
 */
#include "creatures/headless/HeadlessSquashDeathStateController.h"

#include "creatures/headless/Headless.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "world/display/SkeletonAnimationBody.h"

void HeadlessSquashDeathStateController::enter()
{
	owner->setEnabled(false);
	owner->emitBloodDeadAtBody(1.0f);
	if (!skeleton)
	{
		owner->setNoneState();
		return;
	}
	Headless* headless = owner;
	// Has no effect if another state has taken over before the scaling ends.
	auto out = whileCurrent([headless] { headless->setNoneState(); });
	skeleton->runAction(engine::Sequence::createWithTwoActions(engine::ScaleTo::create(0.3f, 1.0f, 0.0f),
	                                                           engine::CallFunc::create(out)));
}
