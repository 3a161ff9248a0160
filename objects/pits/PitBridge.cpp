/*
 * Swings a revolute joint between its two limits and keeps a four-value state in step with it.
 * init takes the swing speed from the joint, createView brakes the motor and adds the bridge to
 * the EntityManager, and lower or raise then start a swing that fixedUpdate ends at the limit.
 * Every change of state goes through setMotion, so state, motor and sound change together.
 */
#include "objects/pits/PitBridge.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_revolute_joint.h>

bool PitBridge::init()
{
	if (!DefaultWorldObject::init())
		return false;
	b2Joint* joint = getJointByName<b2Joint>("PitBridgeJoint");
	// The type is checked first because static_cast would accept a joint of another kind
	// unnoticed.
	_joint = joint && joint->GetType() == e_revoluteJoint ? static_cast<b2RevoluteJoint*>(joint) : nullptr;
	// Read before createView zeroes the motor. The speed has to be positive: 0.5 raises at 0.5 and
	// lowers at -0.5.
	if (_joint)
		_speed = _joint->GetMotorSpeed();
	else if (joint)
		Logger::getInstance()->log("PitBridge " + getName() + ": PitBridgeJoint is not revolute; it stays still");
	return true;
}

bool PitBridge::createView()
{
	DefaultWorldObject::createView();
	if (_joint)
	{
		_joint->SetMotorSpeed(0.0f);
		_joint->EnableMotor(true);
	}
	EntityManager::getInstance()->add(this);
	_sound = createSound(SoundId::SLOW_GATES_SCREECH, false);
	setRaised();
	return true;
}

int PitBridge::getType()
{
	return ObjectType::PitBridge;
}

void PitBridge::setMotion(State state, float speed, float progression, bool startSound)
{
	_state = state;
	if (_joint)
		_joint->SetMotorSpeed(speed);
	if (!_sound)
		return;
	_sound->setParameterValue("progression", progression);
	if (startSound)
		_sound->start();
}

void PitBridge::lower()
{
	setMotion(State::Lowering, -_speed, 0.0f, true);
}

void PitBridge::setLowered()
{
	setMotion(State::Lowered, 0.0f, 1.0f, false);
}

void PitBridge::raise()
{
	setMotion(State::Raising, _speed, 0.0f, true);
}

void PitBridge::setRaised()
{
	setMotion(State::Raised, 0.0f, 1.0f, false);
}

void PitBridge::fixedUpdate(float)
{
	if (!_joint)
		return;
	const float angle = _joint->GetJointAngle();
	// Acts only during a swing, so a bridge at rest is not set again on each step.
	if (_state == State::Raising && angle >= _joint->GetUpperLimit())
		setRaised();
	else if (_state == State::Lowering && angle <= _joint->GetLowerLimit())
		setLowered();
}

ObjectState* PitBridge::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool PitBridge::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	// A saved swing starts again with its sound; a saved rest only brakes the motor, without
	// turning the joint to a limit.
	switch (value["State"].asInt())
	{
	case 0: lower(); break;
	case 1: setLowered(); break;
	case 2: raise(); break;
	case 3: setRaised(); break;
	default: break;
	}
	return true;
}
