/*
 * Plays the breaking animation once; its "crack" event starts the sounds, the fade and the crack
 * callback, and the end of the fade leads to the None state.
 */
#include "creatures/princess/PrincessTransformationStateController.h"

#include "creatures/princess/Princess.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "world/display/SkeletonAnimationBody.h"

void PrincessTransformationStateController::enter()
{
	play("Transformation2", false);
	Princess* princess = owner;
	SkeletonAnimationBody* node = skeleton;
	auto gone = whileCurrent([princess] { princess->setNoneState(); });
	onEvent([princess, node, gone](const std::string& name) {
		if (name != "crack")
			return;
		princess->startSound(Princess::CrackSound);
		princess->startSound(Princess::ImpactSound);
		princess->restartDisappearing();
		// The None state takes her out of play, so it waits until the one-second fade has run.
		node->runAction(engine::Sequence::createWithTwoActions(engine::FadeOut::create(1.0f),
		                                                       engine::CallFunc::create(gone)));
		if (princess->crackCallback)
			princess->crackCallback();
	});
}
