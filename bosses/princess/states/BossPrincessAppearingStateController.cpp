/*
 * Plays the entrance scream and leaves for walking when the animation completes. The aura starts
 * at full radius in enter and holds it until the animation's scream event. That event fires the
 * hook, emits the particles and starts the ramp, after which each update shrinks or ends the aura.
 */
#include "bosses/princess/states/BossPrincessAppearingStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "engine/actions/ActionInterval.h"
#include "view/particles/PhysicsParticles.h"
#include "world/damage/DamageInfo.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessAppearingStateController::enter()
{
	setDirection(facing());
	// Cleared on entry so that the fade waits for the scream event each time.
	_step = 0;
	if (ParticlesBody* aura = _owner->getAppearingAura())
		aura->setStartRadius(_owner->getAppearingAuraRadius());
	play("ScreamSummon", false);
	listenToComplete();
	listenToEvents();
}

void BossPrincessAppearingStateController::update(float dt)
{
	BossPrincessStateController::update(dt);
	if (_step == 1)
		fadeAura(dt);
}

void BossPrincessAppearingStateController::onComplete()
{
	_owner->setWalkStateAsFacing();
}

void BossPrincessAppearingStateController::onEvent(const std::string& name)
{
	if (name == "SOUND_BOSS_PRINCESS_SCREAM_SUMMON")
	{
		scream();
	}
}

void BossPrincessAppearingStateController::scream()
{
	fire(_owner->onAppearingScream);
	_step = 1;
	if (_skeleton)
		_skeleton->runAction(engine::FadeIn::create(0.2f));
	for (PhysicsParticles* particles : {_owner->appearingHeadParticles, _owner->appearingLeftParticles,
	                                    _owner->appearingRightParticles})
		if (particles)
			particles->emit(1.0f);
	_auraRamp.start(1.0f, 1.0f, 0.0f);
}

void BossPrincessAppearingStateController::fadeAura(float dt)
{
	// Placed before the aura check, so the particles are positioned even when there is no aura.
	_owner->placeAppearingParticles();
	_auraRamp.update(dt);
	ParticlesBody* aura = _owner->getAppearingAura();
	if (!aura)
		return;
	// The ramp value scales the full radius: 0.25 of a radius of 80 gives 20.
	aura->setStartRadius(_owner->getAppearingAuraRadius() * _auraRamp.getValue());
	if (!_auraRamp.isRunning())
		aura->stopSystem();
}
