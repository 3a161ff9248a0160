/*
 * Screams once and then cries in a loop, with particles that are placed every frame and stopped on
 * exit. No next state is chosen here, so the crying lasts until damage or other code moves her on.
 */
#include "bosses/princess/states/BossPrincessScreamCryStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "view/particles/PhysicsParticles.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessScreamCryStateController::enter()
{
	// Left at 1 from an earlier run, the flag would keep the crying from following the scream.
	_loopStarted = 0;
	play("ScreamSimple", false);
	listenToComplete();
	listenToEvents();
}

void BossPrincessScreamCryStateController::update(float dt)
{
	BossPrincessStateController::update(dt);
	_owner->placeScreamParticles();
}

void BossPrincessScreamCryStateController::exit()
{
	_owner->stopScreamParticles();
	BossPrincessStateController::exit();
}

void BossPrincessScreamCryStateController::handleEvent(int event, void* argument)
{
	if (event == BossPrincessEvent::Damage)
		handleDamage(static_cast<DamageInfo*>(argument));
}

void BossPrincessScreamCryStateController::onComplete()
{
	// The looping cry reports its completions too; without this check every loop would restart the
	// animation.
	if (_loopStarted)
		return;
	_loopStarted = 1;
	play("Cry", true);
}

void BossPrincessScreamCryStateController::onEvent(const std::string& name)
{
	if (name == "SOUND_BOSS_PRINCESS_SCREAM_SIMPLE")
	{
		fire(_owner->onScream);
		if (_owner->screamParticles)
			_owner->screamParticles->emit(1.0f);
	}
}
