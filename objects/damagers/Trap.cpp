/*
 * Runs a falling weight as a two-state machine driven by ground contact. Each fixed step compares
 * the contact with the stored state, so dust is thrown once per landing and not on every grounded
 * step. Damage is worked out from the body's speed at the moment it is asked for, not from that
 * state.
 */
#include "objects/damagers/Trap.h"

#include "app/services/Logger.h"
#include "objects/damagers/TrapDamageInfo.h"
#include "view/particles/PhysicsParticles.h"
#include "world/contacts/ContactFixtures.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>

bool Trap::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyInfo("MainBody").first;
	_mainFixture = getFixtureByName("MainFixture");
	if (!_mainBody || !_mainFixture)
		Logger::getInstance()->log("Trap " + getName() + " lacks its MainBody or MainFixture");
	AttackFixtureCheck::check(*this, {}, {"MainFixture"});
	return true;
}

bool Trap::createView()
{
	DefaultWorldObject::createView();
	// Starting airborne makes a trap that is built on the ground count its first grounded step as
	// a landing.
	_state = State::Airborne;
	EntityManager::getInstance()->add(this);
	return true;
}

int Trap::getType()
{
	return ObjectType::Trap;
}

DamageInfo* Trap::getDamageInfo(DamageItem*)
{
	// A missing body counts as slow. A speed of exactly 2.0 already gives 1.0, while 1.9 gives
	// 0.0; an info object is returned either way.
	const bool fast = _mainBody && _mainBody->GetLinearVelocity().Length() >= kHurtingSpeed;
	return new TrapDamageInfo(fast ? 1.0f : 0.0f);
}

void Trap::fixedUpdate(float)
{
	const bool grounded = ContactFixtures::touchesGround(_mainBody, _mainFixture);
	if (_state == State::Airborne && grounded)
	{
		if (_particles)
		{
			_particles->setPosition(_mainBody->GetPosition(), _mainBody->GetAngle());
			_particles->emit(1.0f);
		}
		_state = State::OnGround;
	}
	else if (_state == State::OnGround && !grounded)
		_state = State::Airborne;
}

ObjectState* Trap::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool Trap::load(ObjectState* record)
{
	if (!record || !record->getState().isObject() || !record->getState()["State"].isInt())
		return true;
	const int saved = record->getState()["State"].asInt();
	// Only the state is set, with no dust. Numbers other than 0 and 1 leave it unchanged.
	if (saved == 0)
		_state = State::OnGround;
	else if (saved == 1)
		_state = State::Airborne;
	return true;
}
