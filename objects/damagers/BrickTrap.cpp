/*
 * Drives a two-state brick from its contacts: each fixed step compares the stored state with
 * whether the main fixture touches ground, and only a change of state has an effect. Damage
 * ignores that state and depends on the body's speed alone. init() must find the body and fixture
 * before createView() hangs the sound on the body.
 */
#include "objects/damagers/BrickTrap.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "view/particles/PhysicsParticles.h"
#include "world/contacts/ContactFixtures.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/damage/DamageType.h"
#include "world/damage/TypedDamageInfo.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/properties/FixtureProperties.h"

#include <box2d/box2d.h>

bool BrickTrap::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getMainBody();
	// Without this fixture fixedUpdate() does nothing, though the speed test in getDamageInfo()
	// still works.
	for (const auto& entry : getFixtureMap())
		if (entry.second && entry.second->getName() == "MainFixture")
			_mainFixture = entry.first;
	if (!_mainBody)
		Logger::getInstance()->log("BrickTrap " + getName() + " lacks its MainBody");
	AttackFixtureCheck::check(*this, {}, {"MainFixture"});
	return true;
}

bool BrickTrap::createView()
{
	DefaultWorldObject::createView();
	if (_mainBody)
		_fallSound = createSoundOnBody(_mainBody, SoundId::BRICK_TRAP_FALL, false);
	_state = State::Falling;
	EntityManager::getInstance()->add(this);
	return true;
}

int BrickTrap::getType()
{
	return ObjectType::BrickTrap;
}

DamageInfo* BrickTrap::getDamageInfo(DamageItem*)
{
	// Speed counts in any direction: velocity (3, 4) has length 5 and hurts, (1, 1) has about 1.41
	// and does not.
	if (!_mainBody || _mainBody->GetLinearVelocity().Length() < kHurtingSpeed)
		return nullptr;
	return new TypedDamageInfo(DamageType::BrickTrapDamageInfo);
}

bool BrickTrap::touchesGround() const
{
	return ContactFixtures::touchesGround(_mainBody, _mainFixture);
}

void BrickTrap::fixedUpdate(float)
{
	if (!_mainBody || !_mainFixture)
		return;
	const bool grounded = touchesGround();
	// Starting as Falling means a brick created on the ground still plays one landing; Lying then
	// blocks repeats until contact is lost.
	if (_state == State::Falling && grounded)
	{
		if (_fallSound)
			_fallSound->start();
		if (_landingParticles)
		{
			_landingParticles->setPosition(_mainBody->GetPosition(), _mainBody->GetAngle());
			_landingParticles->emit(1.0f);
		}
		_state = State::Lying;
	}
	else if (_state == State::Lying && !grounded)
	{
		_state = State::Falling;
	}
}

ObjectState* BrickTrap::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}
