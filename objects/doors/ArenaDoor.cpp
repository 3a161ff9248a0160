/*
 * Drives a prismatic joint's motor between its two limits. Raising or lowering sets a moving state
 * and a motor direction together, and the fixed step ends the run at the limit with speed 0 and a
 * resting state. Without a prismatic joint the state still changes on command, but the fixed step
 * does nothing.
 */
#include "objects/doors/ArenaDoor.h"

#include "app/services/Logger.h"
#include "world/display/ParticlesBody.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/physics/JointLimits.h"

#include <box2d/b2_prismatic_joint.h>

#include <cmath>
#include <string>

bool ArenaDoor::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getMainBody();
	_doorBody = getBodyByName("Door");
	b2Joint* joint = getJointByName<b2Joint>("Joint");
	// The kind is checked before the cast, because a static_cast from another kind of joint would
	// be undefined behaviour.
	_joint = joint && joint->GetType() == e_prismaticJoint ? static_cast<b2PrismaticJoint*>(joint) : nullptr;
	// The sign in the scene does not matter: a motor speed of -3 is kept as 3, so closing runs at
	// -3 and rising at 3.
	if (_joint)
		_speed = std::fabs(_joint->GetMotorSpeed());
	else if (joint)
		Logger::getInstance()->log("ArenaDoor " + getName() + ": Joint is not prismatic; it stays still");
	return true;
}

bool ArenaDoor::createView()
{
	DefaultWorldObject::createView();
	_dust = findParticles("Dust");
	setMotion(State::Closing, -_speed);
	burstDust();
	EntityManager::getInstance()->add(this);
	return true;
}

int ArenaDoor::getType()
{
	return ObjectType::ArenaDoor;
}

void ArenaDoor::setMotion(State state, float speed)
{
	_state = state;
	if (_joint)
		_joint->SetMotorSpeed(speed);
}

void ArenaDoor::burstDust()
{
	if (_dust)
		_dust->resetSystem();
}

void ArenaDoor::raise()
{
	setMotion(State::Rising, _speed);
}

void ArenaDoor::setStateAndMotorSpeed(int state, float speed)
{
	if (state < 0 || state > 3)
	{
		Logger::getInstance()->log("ArenaDoor " + getName() + ": no state " + std::to_string(state) + "; it keeps its own");
		return;
	}
	setMotion(static_cast<State>(state), speed);
}

void ArenaDoor::lower()
{
	setMotion(State::Closing, -_speed);
	burstDust();
}

void ArenaDoor::fixedUpdate(float)
{
	if (!_joint)
		return;
	// The hook runs first, so it still sees the moving state.
	if (_state == State::Closing && atLowerLimit(*_joint))
	{
		if (onLowerLimitReached)
			onLowerLimitReached();
		// This comes after the hook and replaces any motion the hook has set on this same door, so
		// a new run has to be started later.
		setMotion(State::Closed, 0.0f);
	}
	else if (_state == State::Rising && atUpperLimit(*_joint))
	{
		if (onUpperLimitReached)
			onUpperLimitReached();
		burstDust();
		setMotion(State::Up, 0.0f);
	}
}

ObjectState* ArenaDoor::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool ArenaDoor::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	const int saved = value["State"].asInt();
	// A resting door is restored by running to its end again: a saved 1 becomes Closing, and
	// fixedUpdate makes it Closed at the lower limit, calling the hook if one is set.
	if (saved == 0 || saved == 1)
	{
		setMotion(State::Closing, -_speed);
		burstDust();
	}
	else if (saved == 2 || saved == 3)
	{
		setMotion(State::Rising, _speed);
	}
	return true;
}
