/*
 * Switches the dog off, whines, sprays blood and fades the skeleton out, after which the dead
 * state takes over with 2. Later events are dropped and update is empty, so this state does not
 * move the body during the fade.
 */
#include "creatures/dog/DogSplashDeathStateController.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogDeadStateController.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "media/sound/BaseSound.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"

void DogSplashDeathStateController::update(float) {}

void DogSplashDeathStateController::enter()
{
	owner->setEnabled(false);
	if (BaseSound* sound = owner->getWhineSound())
		sound->start();
	bloodAtHit(true);
	if (ParticlesBody* blood = owner->getBloodParticles())
		blood->resetSystem();
	Dog* dog = owner;
	if (!skeleton)
	{
		// With no skeleton there is nothing to run the fade on, so the dead state follows at once.
		dog->setState(new DogDeadStateController(2));
		return;
	}
	// Gone in 0.1 s, then it lies dead; a load in between leaves the dog to the load.
	auto lieDead = engine::CallFunc::create(whileCurrent([dog] { dog->setState(new DogDeadStateController(2)); }));
	skeleton->runAction(engine::Sequence::createWithTwoActions(engine::FadeTo::create(0.1f, 0), lieDead));
}

void DogSplashDeathStateController::handleEvent(int, void*) {}

int DogSplashDeathStateController::getStateId() const
{
	return DogStateId::SplashDeath;
}
