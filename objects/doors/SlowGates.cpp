/*
 * Drives a gate along a prismatic joint by changing the joint's motor speed, and deals damage
 * according to the direction of travel. A move sets the state and speed and starts the screech;
 * fixedUpdate then watches the joint and calls the matching stop once the limit is reached. The
 * state is what damage, saving and stopping all read, so it changes together with the speed.
 * Without a usable joint the state still changes but nothing moves.
 */
#include "objects/doors/SlowGates.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "objects/doors/SlowGatesDamageInfo.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/physics/JointLimits.h"

#include <box2d/b2_prismatic_joint.h>

namespace
{
// A missing key or a value that is not a number gives the fallback; isObject comes first because a
// Json value of another type cannot be indexed by key.
float readFloat(const Json::Value& properties, const char* key, float fallback)
{
	return properties.isObject() && properties[key].isNumeric() ? properties[key].asFloat() : fallback;
}

constexpr float kGatesRestoreSpeed = 5.0f;
} // namespace

bool SlowGates::init()
{
	if (!DefaultWorldObject::init())
		return false;
	b2Joint* joint = getJointByName<b2Joint>("SlowGatesJoint");
	_joint = joint && joint->GetType() == e_prismaticJoint ? static_cast<b2PrismaticJoint*>(joint) : nullptr;
	if (joint && !_joint)
		Logger::getInstance()->log("SlowGates " + getName() + ": SlowGatesJoint is not prismatic; it stays still");
	const Json::Value& properties = getCustomProperties();
	_downSpeed = readFloat(properties, "DownSpeed", -2.7f);
	_upSpeed = readFloat(properties, "UpSpeed", 0.7f);
	// Without a flagged fixture the rising gate would hurt nobody.
	AttackFixtureCheck::check(*this);
	return true;
}

bool SlowGates::createView()
{
	DefaultWorldObject::createView();
	_screech = createSound(SoundId::SLOW_GATES_SCREECH, false);
	stopAtUpperLimit();
	EntityManager::getInstance()->add(this);
	return true;
}

int SlowGates::getType()
{
	return ObjectType::SlowGates;
}

void SlowGates::setSpeed(float speed)
{
	// Only the speed is set. Box2D ignores it unless the joint's motor is enabled, which this
	// class does not do itself.
	if (_joint)
		_joint->SetMotorSpeed(speed);
}

void SlowGates::screech(float progression, bool start)
{
	if (!_screech)
		return;
	_screech->setParameterValue("progression", progression);
	if (start)
		_screech->start();
}

void SlowGates::moveToUpperLimit()
{
	_state = State::MovingUp;
	setSpeed(_upSpeed);
	// Already there: no screech, the next step stops it.
	if (_joint && !atUpperLimit(*_joint))
		screech(0.0f, true);
}

void SlowGates::moveToLowerLimit()
{
	_state = State::MovingDown;
	setSpeed(_downSpeed);
	if (_joint && !atLowerLimit(*_joint))
		screech(0.0f, true);
}

void SlowGates::stopAtUpperLimit()
{
	_state = State::AtUpperLimit;
	// With the motor enabled, speed zero acts as a brake and holds the gate against gravity.
	setSpeed(0.0f);
	screech(1.0f, false);
}

void SlowGates::stopAtLowerLimit()
{
	_state = State::AtLowerLimit;
	setSpeed(0.0f);
	screech(1.0f, false);
}

void SlowGates::fixedUpdate(float)
{
	if (!_joint)
		return;
	// Each limit is tested only for its own direction: a gate just sent down still stands at the
	// upper limit and must not be stopped there.
	if (_state == State::MovingDown && atLowerLimit(*_joint))
		stopAtLowerLimit();
	else if (_state == State::MovingUp && atUpperLimit(*_joint))
		stopAtUpperLimit();
}

DamageInfo* SlowGates::getDamageInfo(DamageItem*)
{
	const bool harmful = _state == State::MovingUp || _state == State::AtUpperLimit;
	return new SlowGatesDamageInfo(harmful ? 1.0f : 0.0f);
}

ObjectState* SlowGates::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	state["downSpeed"] = _downSpeed;
	state["_upSpeed"] = _upSpeed;
	return new ObjectState(state, &getStateKey());
}

bool SlowGates::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return true;
	const float savedDown = readFloat(value, "downSpeed", _downSpeed);
	const float savedUp = readFloat(value, "_upSpeed", _upSpeed);
	const int saved = value["State"].isInt() ? value["State"].asInt() : -1;
	// The move methods read these fields, so they hold the restore speed just for the call. A gate
	// saved down (3) with -2.7 gets motor speed -5 and runs as MovingDown until fixedUpdate stops
	// it.
	_downSpeed = -kGatesRestoreSpeed;
	_upSpeed = kGatesRestoreSpeed;
	if (saved == 1 || saved == 3)
		moveToLowerLimit();
	else if (saved == 0 || saved == 2)
		moveToUpperLimit();
	// The joint keeps the restore speed for this run; the fields go back now, so later moves and
	// saves use the gate's own values.
	_downSpeed = savedDown;
	_upSpeed = savedUp;
	return true;
}
