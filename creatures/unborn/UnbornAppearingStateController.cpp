/*
 * Brings an unborn in unseen and reveals it at the animation's impact. enter hides the skeleton
 * and plays Birth once, the impact event fades it in, and completion hands over to standing.
 * Meanwhile handleEvent acts on damage alone.
 */
#include "creatures/unborn/UnbornAppearingStateController.h"

#include "creatures/unborn/Unborn.h"
#include "creatures/unborn/UnbornNames.h"
#include "engine/actions/ActionInterval.h"
#include "media/sound/SoundIds.h"
#include "world/display/SkeletonAnimationBody.h"

void UnbornAppearingStateController::update(float dt)
{
	defaultUpdate(dt);
}

void UnbornAppearingStateController::enter()
{
	Unborn* unborn = owner;
	SkeletonAnimationBody* node = skeleton;
	if (node)
	{
		node->stopAllActions();
		node->setOpacity(0);
		// A hard death shrinks the skeleton to 0, so a reused unborn needs its full scale back.
		node->setScale(1.0f);
	}
	play(UnbornAnimation::Birth, false);
	faceMovement();
	onEvent([unborn, node](const std::string& name) {
		if (name != UnbornAnimation::ImpactEvent)
			return;
		if (unborn->appearImpactCallback)
			unborn->appearImpactCallback();
		unborn->startSound(SoundId::PRINCESS_IMPACT);
		unborn->restartAppearingParticles();
		if (node)
			node->runAction(engine::FadeIn::create(0.2f));
	});
	onCompleteOf(UnbornAnimation::Birth, [unborn] {
		// Runs before standing; UnbornHandler's callback goes from Appearing to Chase here.
		if (unborn->appearedCallback)
			unborn->appearedCallback();
		unborn->setStandingState();
	});
}

void UnbornAppearingStateController::exit()
{
	defaultExit();
}

void UnbornAppearingStateController::handleEvent(int event, void* argument)
{
	handleDamage(event, argument);
}
