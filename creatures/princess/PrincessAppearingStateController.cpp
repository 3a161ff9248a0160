/*
 * Takes the princess from unseen to crying in three phases: the aura runs at full spread until an
 * Appear event, shrinks for half a second, then gives way to her fade-in and the Cry state.
 */
#include "creatures/princess/PrincessAppearingStateController.h"

#include "creatures/princess/Princess.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"

void PrincessAppearingStateController::enter()
{
	faceMovement();
	phase = 0;
	// The cry already loops while she is transparent, so the Cry state can take it over without a
	// restart.
	play("Cry", true);
	if (skeleton)
		skeleton->setOpacity(0);
	if (ParticlesBody* aura = owner->getAppearingAura())
	{
		aura->setPosVar(owner->appearingAuraVariance);
		aura->resetSystem();
	}
}

void PrincessAppearingStateController::handleEvent(int event, void*)
{
	// A second Appear is ignored, so the ramp cannot restart midway.
	if (event != PrincessEvent::Appear || phase != 0)
		return;
	phase = 1;
	_contractRamp.start(0.5f, 1.0f, 0.0f);
}

void PrincessAppearingStateController::update(float dt)
{
	defaultUpdate(dt);
	if (phase != 1)
		return;
	_contractRamp.update(dt);
	const float size = _contractRamp.getValue();
	ParticlesBody* aura = owner->getAppearingAura();
	// At ramp value 0.4, a spread of 50 by 20 becomes 20 by 8.
	if (aura)
		aura->setPosVar(engine::Vec2(owner->appearingAuraVariance.x * size, owner->appearingAuraVariance.y * size));
	if (_contractRamp.isRunning())
		return;
	phase = 2;
	if (aura)
		aura->stopSystem();
	owner->restartAppearingEffects();
	owner->startSound(Princess::LightExitSound);
	if (!skeleton)
		return;
	Princess* princess = owner;
	// The fade takes 1.2 seconds; the wrapper drops the switch if another state has taken over by
	// then.
	auto cry = whileCurrent([princess] { princess->setCryState(); });
	skeleton->runAction(
		engine::Sequence::createWithTwoActions(engine::FadeIn::create(1.2f), engine::CallFunc::create(cry)));
}
