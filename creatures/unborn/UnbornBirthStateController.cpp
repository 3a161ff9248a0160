/*
 * Puts an unborn into play with full life and fades it in over one second while Birth plays. The
 * impact event makes it damageable and throws particles. Completion calls bornCallback, then
 * stands the unborn up.
 */
#include "creatures/unborn/UnbornBirthStateController.h"

#include "creatures/unborn/Unborn.h"
#include "creatures/unborn/UnbornNames.h"
#include "engine/actions/ActionInterval.h"
#include "world/display/SkeletonAnimationBody.h"

void UnbornBirthStateController::update(float dt)
{
	defaultUpdate(dt);
}

void UnbornBirthStateController::enter()
{
	// Needed on each entry, since a reused controller still holds true from the last birth.
	damageable = false;
	owner->setInPlay(true);
	owner->setLife(owner->getMaxLife());
	if (skeleton)
	{
		skeleton->stopAllActions();
		skeleton->setScale(1.0f);
		skeleton->setOpacity(0);
		skeleton->runAction(engine::FadeIn::create(1.0f));
	}
	play(UnbornAnimation::Birth, false);
	Unborn* unborn = owner;
	onEvent([this](const std::string& name) {
		if (name != UnbornAnimation::ImpactEvent)
			return;
		damageable = true;
		owner->emitImpactParticles();
	});
	onCompleteOf(UnbornAnimation::Birth, [unborn] {
		if (unborn->bornCallback)
			unborn->bornCallback();
		unborn->setStandingState();
	});
}

void UnbornBirthStateController::exit()
{
	defaultExit();
}

void UnbornBirthStateController::handleEvent(int event, void* argument)
{
	// Blows before the impact stop here and don't reach the owner's damage rule.
	if (event == UnbornEvent::Damage && !damageable)
		return;
	handleDamage(event, argument);
}
