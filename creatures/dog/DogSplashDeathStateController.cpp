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
	_dog->setEnabled(false);
	if (BaseSound* sound = _dog->getWhineSound())
		sound->start();
	bloodAtHit(true);
	if (ParticlesBody* blood = _dog->getBloodParticles())
		blood->resetSystem();
	Dog* dog = _dog;
	auto lieDead = engine::CallFunc::create([dog] { dog->setState(new DogDeadStateController(2)); });
	if (_skeleton)
		_skeleton->runAction(engine::Sequence::createWithTwoActions(engine::FadeTo::create(0.1f, 0), lieDead));
	else
		dog->setState(new DogDeadStateController(2));
}

void DogSplashDeathStateController::handleEvent(int, void*) {}

int DogSplashDeathStateController::getStateId() const
{
	return DogStateId::SplashDeath;
}
