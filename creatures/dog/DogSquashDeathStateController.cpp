/*
 * Switches the dog off, whines, sprays blood and presses the skeleton flat, after which the dead
 * state takes over with 1. Later events are dropped, and without a skeleton the dead state follows
 * at once.
 */
#include "creatures/dog/DogSquashDeathStateController.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogDeadStateController.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "media/sound/BaseSound.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"

void DogSquashDeathStateController::update(float) {}

void DogSquashDeathStateController::enter()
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
		dog->setState(new DogDeadStateController(1));
		return;
	}
	// Flattened over 0.3 s, then it lies dead; a load in between leaves the dog to the load.
	auto lieDead = engine::CallFunc::create(whileCurrent([dog] { dog->setState(new DogDeadStateController(1)); }));
	// Width ends at scale 1 and height at 0; the callback is second in the sequence, so the dog
	// turns dead only once it is flat.
	skeleton->runAction(engine::Sequence::createWithTwoActions(engine::ScaleTo::create(0.3f, 1.0f, 0.0f), lieDead));
}

void DogSquashDeathStateController::handleEvent(int, void*) {}

int DogSquashDeathStateController::getStateId() const
{
	return DogStateId::SquashDeath;
}
