/*
 * Fades the unborn out over one second on a frozen pose, then reports the death and sets the dead
 * state. enter wraps that last step as gone and runs it after the fade. exit gives the track its
 * speed back.
 */
#include "creatures/unborn/UnbornDeathStateController.h"

#include "creatures/unborn/Unborn.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "media/sound/SoundIds.h"
#include "world/display/SkeletonAnimationBody.h"

void UnbornDeathStateController::update(float dt)
{
	defaultUpdate(dt);
}

void UnbornDeathStateController::enter()
{
	owner->startSound(SoundId::UNBORN_DEATH_WHISPER);
	owner->startSound(SoundId::UNBORN_DEATH);
	Unborn* unborn = owner;
	auto gone = whileCurrent([unborn] {
		if (unborn->deadCallback)
			unborn->deadCallback();
		unborn->setDeadState();
	});
	if (!skeleton)
	{
		// With nothing to fade, the death finishes inside enter itself.
		gone();
		return;
	}
	// The pose freezes while it fades.
	if (skeleton::TrackEntry* entry = skeleton->getCurrent(0))
	{
		// A track at 1.0 is saved as 1.0 and set to 0.0; exit writes 1.0 back.
		savedTimeScale = entry->getTimeScale();
		entry->setTimeScale(0.0f);
	}
	skeleton->stopAllActions();
	skeleton->runAction(engine::Sequence::createWithTwoActions(engine::FadeOut::create(1.0f),
	                                                           engine::CallFunc::create(gone)));
}

void UnbornDeathStateController::exit()
{
	if (skeleton)
		if (skeleton::TrackEntry* entry = skeleton->getCurrent(0))
			entry->setTimeScale(savedTimeScale);
}
