/*
 * Plays the hurt animation until its cry event, then slows it and fades her out amid particles.
 * The particles are placed again every frame through update, and nothing here picks a next state,
 * so she remains in this one until moved on from elsewhere.
 */
#include "bosses/princess/states/BossPrincessHumanTransformationStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "view/particles/PhysicsParticles.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessHumanTransformationStateController::enter()
{
	play("TakeDamage", false);
	listenToComplete();
	listenToEvents();
}

void BossPrincessHumanTransformationStateController::update(float dt)
{
	BossPrincessStateController::update(dt);
	_owner->placeTransformationParticles();
}

void BossPrincessHumanTransformationStateController::exit()
{
	BossPrincessStateController::exit();
	// Undoes the half speed set by fade, which would otherwise carry over to the next state's
	// animation.
	if (_skeleton)
		_skeleton->setTimeScale(1.0f);
}

void BossPrincessHumanTransformationStateController::onEvent(const std::string& name)
{
	if (name == "SOUND_BOSS_PRINCESS_TAKE_DAMAGE")
	{
		fade();
	}
}

void BossPrincessHumanTransformationStateController::fade()
{
	fire(_owner->onHumanTransformationCry);
	for (PhysicsParticles* particles : {_owner->transformationHeadParticles, _owner->transformationLeftParticles,
	                                    _owner->transformationRightParticles})
		if (particles)
			particles->emit(1.0f);
	if (!_skeleton)
		return;
	_skeleton->setTimeScale(0.5f);
	// The action belongs to the skeleton node, which the princess outlives.
	BossPrincess* owner = _owner;
	// The particles stop at 1.5 seconds, half a second before the 2-second fade ends. The callback
	// captures the princess rather than this controller, so it does not need the state to be still
	// current.
	_skeleton->runAction(engine::Spawn::createWithTwoActions(
		engine::FadeOut::create(2.0f),
		engine::Sequence::createWithTwoActions(engine::DelayTime::create(1.5f),
	                                           engine::CallFunc::create([owner] { owner->stopTransformationParticles(); }))));
}
