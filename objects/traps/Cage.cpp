/*
 * Drops and raises a cage on a prismatic joint and decides whom it hurts. fall and rise set the
 * state and the motor speed; fixedUpdate then watches the joint's limits, ends the move and plays
 * its closing effects. The curtain is switched separately and does not depend on the move.
 * getDamageInfo combines the state, the curtain flag and the victim's place in the cage's own
 * frame. Without a prismatic joint the cage stays still.
 */
#include "objects/traps/Cage.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "objects/machines/PlayerFooting.h"
#include "objects/traps/CageCurtainDamageInfo.h"
#include "objects/traps/CageFallDamageInfo.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/damage/DamageFixtureItem.h"
#include "world/display/ParticlesBody.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/properties/BodyUserData.h"
#include "world/physics/JointLimits.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_prismatic_joint.h>

#include <cmath>

namespace
{
// Bodies lower than this in the cage's frame are under it; higher ones stand beside it.
constexpr float kUnderCage = -2.2f;
} // namespace

bool Cage::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getMainBody();
	b2Joint* joint = getJointByName<b2Joint>("Joint");
	// The joint is fetched as a plain b2Joint and its type checked first, because static_cast
	// would accept another kind without complaint.
	_joint = joint && joint->GetType() == e_prismaticJoint ? static_cast<b2PrismaticJoint*>(joint) : nullptr;
	if (_joint)
	{
		// The authored motor speed becomes the fall speed and must be read here, before createView
		// sets the motor to 0. The rise goes the other way at 30 percent: -10 for the fall gives 3
		// for the rise.
		_fallSpeed = _joint->GetMotorSpeed();
		_riseSpeed = _fallSpeed * -0.3f;
	}
	else if (joint)
	{
		Logger::getInstance()->log("Cage " + getName() + ": Joint is not prismatic; it stays still");
	}
	if (!_mainBody)
		Logger::getInstance()->log("Cage " + getName() + " has no MainBody");
	AttackFixtureCheck::check(*this);
	return true;
}

bool Cage::createView()
{
	DefaultWorldObject::createView();
	_curtain = findParticles("Curtain");
	_curtainDust = findParticles("CurtainDust");
	_fallDust = findParticles("FallDust");
	if (_mainBody)
	{
		_curtainNoise = createSoundOnBody(_mainBody, SoundId::CAGE_CURTAIN_NOISE, false);
		_creak = createSoundOnBody(_mainBody, SoundId::CAGE_CREAK, false);
		_fallSound = createSoundOnBody(_mainBody, SoundId::CAGE_FALL, false);
		_upSound = createSoundOnBody(_mainBody, SoundId::CAGE_UP, false);
	}
	_state = State::Up;
	setMotorSpeed(0.0f);
	EntityManager::getInstance()->add(this);
	return true;
}

int Cage::getType()
{
	return ObjectType::Cage;
}

void Cage::setMotorSpeed(float speed)
{
	if (_joint)
		_joint->SetMotorSpeed(speed);
}

// There is no check of the current state: called on a cage already resting at the lower limit, it
// makes the next fixedUpdate report a landing again.
void Cage::fall()
{
	if (!_joint)
		return;
	_state = State::Falling;
	setMotorSpeed(_fallSpeed);
	if (_creak)
		_creak->start();
}

void Cage::rise()
{
	if (!_joint)
		return;
	_state = State::Rising;
	setMotorSpeed(_riseSpeed);
	if (_creak)
		_creak->start();
}

void Cage::showCurtain()
{
	_curtainShown = true;
	if (_curtain)
		_curtain->resetSystem();
	if (_curtainNoise)
		_curtainNoise->start();
}

void Cage::hideCurtain()
{
	_curtainShown = false;
	if (_curtain)
		_curtain->stopSystem();
	if (_curtainNoise)
		_curtainNoise->stop();
}

void Cage::fixedUpdate(float)
{
	if (!_joint)
		return;
	if (_state == State::Falling && atLowerLimit(*_joint))
	{
		// The hook runs while the state is still Falling. Down and speed 0 are written after it
		// and replace whatever state or speed it set.
		if (onFallen)
			onFallen();
		if (_fallSound)
			_fallSound->start();
		if (_curtainDust)
			_curtainDust->resetSystem();
		if (_fallDust)
			_fallDust->resetSystem();
		_state = State::Down;
		setMotorSpeed(0.0f);
	}
	else if (_state == State::Rising && atUpperLimit(*_joint))
	{
		if (_curtainDust)
			_curtainDust->resetSystem();
		if (_upSound)
			_upSound->start();
		_state = State::Up;
		setMotorSpeed(0.0f);
	}
}

DamageInfo* Cage::getDamageInfo(DamageItem* item)
{
	// The kind is compared before the static_cast below, which does no check of its own.
	if (!_mainBody || !item || item->getKind() != DamageFixtureItem::kKind)
		return nullptr;
	b2Fixture* damaged = static_cast<DamageFixtureItem*>(item)->damagedFixture;
	if (!damaged)
		return nullptr;
	b2Body* body = damaged->GetBody();
	BodyUserData* data = BodyUserData::of(body);
	auto* owner = data ? dynamic_cast<BaseWorldObject*>(data->owner) : nullptr;
	if (!owner)
		return nullptr;
	const bool isPlayer = owner->getType() == ObjectType::Player;
	const float a = _mainBody->GetAngle();
	const b2Vec2 c = _mainBody->GetPosition();
	const b2Vec2 b = body->GetPosition();
	// Turns the offset back by the cage's angle and keeps its y part, so a tilted cage still knows
	// what is below it. With angle 0, a cage at y 10 and a body at y 7 give -3, which is under; a
	// body at y 8.5 gives -1.5, which is beside.
	const float localY = std::cos(a) * (b.y - c.y) - std::sin(a) * (b.x - c.x);
	if (localY > kUnderCage)
	{
		// The curtain burns just the player, whatever the cage is doing, and spares one who is off
		// the ground.
		if (_curtainShown && isPlayer && PlayerFooting::isPlayerOnGround(owner))
			return new CageCurtainDamageInfo();
		return nullptr;
	}
	// A cage that rests or rises crushes nothing. Other objects are hit even in the air, but the
	// player must be on the ground.
	if (_state == State::Falling && (!isPlayer || PlayerFooting::isPlayerOnGround(owner)))
		return new CageFallDamageInfo();
	return nullptr;
}

ObjectState* Cage::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	state["CurtainShown"] = _curtainShown;
	return new ObjectState(state, &getStateKey());
}

// Has to run after createView, which would put the state back to Up and the motor to 0.
bool Cage::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return true;
	if (value["State"].isInt())
	{
		// A number outside 0 to 3 changes neither state nor motor. A restored Falling ends through
		// fixedUpdate like a live one, so onFallen can fire after loading.
		const int saved = value["State"].asInt();
		if (saved >= 0 && saved <= 3)
			_state = static_cast<State>(saved);
		if (saved == 3 || saved == 1)
			setMotorSpeed(0.0f);
		// The restored joint keeps the speed the view gave it (0): drive the saved move again,
		// or a cage saved mid-fall would hang in the air for good.
		else if (saved == 0)
			setMotorSpeed(_fallSpeed);
		else if (saved == 2)
			setMotorSpeed(_riseSpeed);
	}
	if (value["CurtainShown"].isBool())
	{
		if (value["CurtainShown"].asBool())
			showCurtain();
		else
			hideCurtain();
	}
	return true;
}
