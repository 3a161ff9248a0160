/*
 * Ends the unborn in a burst. Sounds and particles start at once, and the skeleton shrinks to
 * nothing in 0.2 seconds. After that, or straight away without a skeleton, gone reports the death
 * and sets the dead state.
 */
#include "creatures/unborn/UnbornHardDeathStateController.h"

#include "creatures/unborn/Unborn.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "media/sound/SoundIds.h"
#include "world/display/SkeletonAnimationBody.h"

void UnbornHardDeathStateController::update(float dt)
{
	defaultUpdate(dt);
}

void UnbornHardDeathStateController::enter()
{
	owner->startSound(SoundId::UNBORN_DEATH_WHISPER);
	owner->startSound(SoundId::UNBORN_DEATH);
	owner->emitHardDeathParticles();
	Unborn* unborn = owner;
	auto gone = whileCurrent([unborn] {
		if (unborn->deadCallback)
			unborn->deadCallback();
		unborn->setDeadState();
	});
	if (!skeleton)
	{
		gone();
		return;
	}
	skeleton->stopAllActions();
	skeleton->runAction(engine::Sequence::createWithTwoActions(engine::ScaleTo::create(0.2f, 0.0f),
	                                                           engine::CallFunc::create(gone)));
}

// Leaves the scale at 0; the appearing and birth states set it back to 1.
void UnbornHardDeathStateController::exit()
{
}
