#include "creatures/dog/DogStateController.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogMovingStateController.h"
#include "creatures/dog/DogSimpleDeathStateController.h"
#include "creatures/dog/DogSplashDeathStateController.h"
#include "creatures/dog/DogSquashDeathStateController.h"
#include "creatures/dog/DogTakeDamageStateController.h"
#include "creatures/dog/DogTurnStateController.h"
#include "media/sound/BaseSound.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "view/particles/PhysicsParticles.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"
#include "world/physics/PhysicsHelpers.h"
#include "world/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cmath>

void DogStateController::wire(Dog* dog, BodyMovementController* movement, SkeletonAnimationBody* skeleton,
                              b2Body* body)
{
	_dog = dog;
	_movement = movement;
	_skeleton = skeleton;
	_body = body;
}

void DogStateController::update(float dt)
{
	alignBodyToGravity(dt);
	stepMovement(dt);
}

void DogStateController::alignBodyToGravity(float)
{
	if (!_body)
		return;
	const PhysicsWorld* world = PhysicsWorld::of(_body);
	if (world && world->isRadialGravity())
		::alignBodyToGravity(_body);
}

void DogStateController::stepMovement(float dt)
{
	if (_movement)
		_movement->update(dt);
}

bool DogStateController::handleCommonEvent(int event, void* argument)
{
	if (event != DogEvent::Damage)
		return false;
	auto* info = static_cast<DamageInfo*>(argument);
	if (!info || !_dog)
		return true;
	const float damage = info->getDamage();
	if (damage <= 0.0f)
		return true;
	const int type = info->getType();
	if (type == DamageType::TrapDamageInfo || type == DamageType::CageFallDamageInfo)
	{
		_dog->playSound("DOG_TRAP_SQUASH", true);
		if (_dog->onDeath)
			_dog->onDeath();
		_dog->setState(new DogSquashDeathStateController());
		return true;
	}
	if (type != DamageType::PlayerAttackDamageInfo)
		return true;
	if (_dog->getHitTimer() < _dog->getHitCooldown())
		return true;
	_dog->setHitTimer(0.0f);
	if (BaseSound* sound = _dog->getShovelDamageSound())
		sound->start();
	if (damage < _dog->getLife())
	{
		_dog->setLife(_dog->getLife() - damage);
		if (getStateId() != DogStateId::TakeDamage)
			_dog->setState(new DogTakeDamageStateController());
		return true;
	}
	if (_dog->onDeath)
		_dog->onDeath();
	_dog->setLife(0.0f);
	if (static_cast<PlayerAttackDamageInfo*>(info)->isKnifeAttack())
	{
		if (PhysicsParticles* parts = _dog->partsParticles; parts && _body)
		{
			parts->setPosition(_body->GetPosition(), _body->GetAngle());
			parts->emit(1.0f);
		}
		_dog->setState(new DogSplashDeathStateController());
	}
	else
		_dog->setState(new DogSimpleDeathStateController());
	return true;
}

void DogStateController::orientSkeleton(int facing)
{
	if (!_skeleton)
		return;
	const float scaleX = std::fabs(_skeleton->getScaleX());
	if (facing == 1)
		_skeleton->setScaleX(scaleX);
	else if (facing == 2)
		_skeleton->setScaleX(-scaleX);
}

void DogStateController::walkingStep(float dt)
{
	alignBodyToGravity(dt);
	if (_movement)
	{
		_movement->ownerFlags[0] = true;
		if (_movement->facing == 1)
			_movement->horizontalInput = -1.0f;
		else if (_movement->facing == 2)
			_movement->horizontalInput = 1.0f;
	}
	stepMovement(dt);
}

void DogStateController::moveOrTurn(int event, void* argument)
{
	const int side = event == DogEvent::MoveLeft ? 1 : 2;
	if (facing() == side)
	{
		const float pace = argument ? *static_cast<float*>(argument) : 0.0f;
		_dog->setState(new DogMovingStateController(side, pace));
	}
	else
		_dog->setState(new DogTurnStateController());
}

void DogStateController::bloodAtHit(bool withFilter)
{
	PhysicsParticles* blood = _dog ? _dog->bloodHitParticles : nullptr;
	if (!blood || !_body)
		return;
	blood->setPosition(_body->GetPosition(), _body->GetAngle());
	if (withFilter && _body->GetFixtureList())
		blood->setParticlesFilter(_body->GetFixtureList()->GetFilterData());
	blood->emit(1.0f);
}

void DogStateController::playAnimation(const char* name, bool loop)
{
	if (_skeleton)
		_skeleton->setAnimation(0, name, loop);
}

void DogStateController::clearCompleteListener()
{
	if (_skeleton)
		_skeleton->setCompleteListener(nullptr);
}

void DogStateController::clearListeners()
{
	if (!_skeleton)
		return;
	_skeleton->setCompleteListener(nullptr);
	_skeleton->setEventListener(nullptr);
}

int DogStateController::facing() const
{
	return _movement ? _movement->facing : 0;
}
