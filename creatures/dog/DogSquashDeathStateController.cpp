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
	_dog->setEnabled(false);
	if (BaseSound* sound = _dog->getWhineSound())
		sound->start();
	bloodAtHit(true);
	if (ParticlesBody* blood = _dog->getBloodParticles())
		blood->resetSystem();
	Dog* dog = _dog;
	auto lieDead = engine::CallFunc::create([dog] { dog->setState(new DogDeadStateController(1)); });
	if (_skeleton)
		_skeleton->runAction(engine::Sequence::createWithTwoActions(engine::ScaleTo::create(0.3f, 1.0f, 0.0f), lieDead));
	else
		dog->setState(new DogDeadStateController(1));
}

void DogSquashDeathStateController::handleEvent(int, void*) {}

int DogSquashDeathStateController::getStateId() const
{
	return DogStateId::SquashDeath;
}
