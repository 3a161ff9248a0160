/*
 * Raises a dead headless in timed steps: the sound and the burst come first, the rise animation
 * follows after a delay, and its completion enables the headless and makes it stand. The first two
 * steps run from a SequenceAct and the last from the skeleton's complete listener.
 */
#include "creatures/headless/HeadlessResurrectStateController.h"

#include "creatures/headless/Headless.h"
#include "level/acts/DelayAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/display/SkeletonAnimationBody.h"

void HeadlessResurrectStateController::update(float dt)
{
	defaultUpdate(dt);
}

void HeadlessResurrectStateController::enter()
{
	// Filled before the ritual starts, so a blow during it is weighed against full life, not
	// against what was left at death.
	owner->setLife(owner->getMaxLife());
	// The acts and the listener keep the headless and the switch count, never this state: a blow
	// that kills it again mid-ritual leaves them with nothing to do.
	Headless* headless = owner;
	SkeletonAnimationBody* node = skeleton;
	auto begin = whileCurrent([headless] {
		if (BaseSound* sound = headless->getSound(SoundId::HEADLESS_RESURRECT))
		{
			sound->setParameterValue("progression", 0.0f);
			sound->start();
		}
		headless->emitHitParticles();
	});
	auto raised = whileCurrent([headless] {
		if (BaseSound* sound = headless->getSound(SoundId::HEADLESS_RESURRECT))
			sound->setParameterValue("progression", 1.0f);
		headless->setEnabled(true);
		headless->setStandingState();
	});
	// Takes raised by value, because it runs after enter has returned and the locals there are
	// gone.
	auto rise = whileCurrent([headless, node, raised]() mutable {
		headless->startSound(SoundId::HEADLESS_RESURRECT_VOICE);
		// Without a skeleton no completion would ever arrive, so it stands up at once.
		if (!node)
		{
			raised();
			return;
		}
		node->setAnimation(0, "Resurrect", false);
		node->setCompleteListener([node, raised](int track, int) mutable {
			// Completions on other tracks or of other animations must not finish the ritual.
			const skeleton::TrackEntry* entry = track == 0 ? node->getCurrent(0) : nullptr;
			if (entry && entry->getAnimationName() == "Resurrect")
				raised();
		});
	});
	owner->runAct(new SequenceAct({new SimpleAct(begin), new DelayAct(1.0f), new SimpleAct(rise)}));
}

void HeadlessResurrectStateController::exit()
{
	completionOnlyExit();
}

void HeadlessResurrectStateController::handleEvent(int event, void* argument)
{
	handleCommonEvent(event, argument);
}
