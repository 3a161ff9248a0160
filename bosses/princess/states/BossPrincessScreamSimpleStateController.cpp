/*
 * Screams once in the direction she faces, then walks. Particles burst at the scream event, are
 * placed every frame and are stopped on exit, however the state ends. Damage goes to the shared
 * handler, and a tail attack order may cut the scream short.
 */
#include "bosses/princess/states/BossPrincessScreamSimpleStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "view/particles/PhysicsParticles.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessScreamSimpleStateController::enter()
{
	setDirection(facing());
	play("ScreamSimple", false);
	listenToComplete();
	listenToEvents();
}

void BossPrincessScreamSimpleStateController::update(float dt)
{
	BossPrincessStateController::update(dt);
	_owner->placeScreamParticles();
}

void BossPrincessScreamSimpleStateController::exit()
{
	_owner->stopScreamParticles();
	BossPrincessStateController::exit();
}

void BossPrincessScreamSimpleStateController::handleEvent(int event, void* argument)
{
	if (event == BossPrincessEvent::Damage)
		handleDamage(static_cast<DamageInfo*>(argument));
	else if (event == BossPrincessEvent::AttackTails)
		_owner->setAttackTailsState();
}

void BossPrincessScreamSimpleStateController::onComplete()
{
	// Fired only when the scream plays to its end: leaving through an AttackTails event skips it.
	fire(_owner->onScreamSimpleFinished);
	_owner->setWalkStateAsFacing();
}

void BossPrincessScreamSimpleStateController::onEvent(const std::string& name)
{
	if (name == "SOUND_BOSS_PRINCESS_SCREAM_SIMPLE")
	{
		fire(_owner->onScream);
		if (_owner->screamParticles)
			_owner->screamParticles->emit(1.0f);
	}
}
