/*
 * Slides a body along a prismatic joint by changing the joint's motor speed and stops it at either
 * limit. A move sets the state and the speed together; the fixed update then tests the limit that
 * state heads for and settles into the matching rest state with zero speed. Saving keeps the state
 * and both speeds, and loading turns the saved state into a new run towards the same end.
 */
#include "objects/mechanisms/PrismaticMechanism.h"

#include "app/services/Logger.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/physics/JointLimits.h"

#include <box2d/b2_prismatic_joint.h>

namespace
{
float readFloat(const Json::Value& properties, const char* key, float fallback)
{
	// The object test comes first because jsoncpp rejects a key lookup on a value such as a
	// number. A missing key reads as null, which is not numeric, so it gives the fallback.
	return properties.isObject() && properties[key].isNumeric() ? properties[key].asFloat() : fallback;
}

constexpr float kFastRestoreSpeed = 5.0f;
} // namespace

bool PrismaticMechanism::init()
{
	if (!DefaultWorldObject::init())
		return false;
	b2Joint* joint = getJointByName<b2Joint>("PrismaticMechanismJoint");
	_joint = joint && joint->GetType() == e_prismaticJoint ? static_cast<b2PrismaticJoint*>(joint) : nullptr;
	if (joint && !_joint)
		Logger::getInstance()->log("PrismaticMechanism " + getName() +
		                           ": PrismaticMechanismJoint is not prismatic; it stays still");
	const Json::Value& properties = getCustomProperties();
	_downSpeed = readFloat(properties, "DownSpeed", -2.7f);
	_upSpeed = readFloat(properties, "UpSpeed", 0.7f);
	return true;
}

bool PrismaticMechanism::createView()
{
	DefaultWorldObject::createView();
	EntityManager::getInstance()->add(this);
	return true;
}

int PrismaticMechanism::getType()
{
	return ObjectType::PrismaticMechanism;
}

void PrismaticMechanism::setMotion(State state, float speed)
{
	_state = state;
	// Only the speed is set, so the joint's motor must already be enabled for the body to move.
	if (_joint)
		_joint->SetMotorSpeed(speed);
}

void PrismaticMechanism::moveToUpperLimit()
{
	setMotion(State::MovingUp, _upSpeed);
}

void PrismaticMechanism::moveToLowerLimit()
{
	setMotion(State::MovingDown, _downSpeed);
}

void PrismaticMechanism::onUpperLimitReached()
{
	setMotion(State::AtUpperLimit, 0.0f);
}

void PrismaticMechanism::onLowerLimitReached()
{
	setMotion(State::AtLowerLimit, 0.0f);
}

void PrismaticMechanism::fixedUpdate(float)
{
	if (!_joint)
		return;
	// The state picks the limit that counts, so a run upwards that starts at the lower limit is
	// not stopped on its first step.
	if (_state == State::MovingDown && atLowerLimit(*_joint))
	{
		if (lowerLimitCallback)
			lowerLimitCallback();
		onLowerLimitReached();
	}
	else if (_state == State::MovingUp && atUpperLimit(*_joint))
	{
		onUpperLimitReached();
	}
}

ObjectState* PrismaticMechanism::save()
{
	Json::Value state(Json::objectValue);
	// load reads these exact keys, so a changed spelling would make existing saves fall back to
	// the current speeds.
	state["State"] = static_cast<int>(_state);
	state["downSpeed"] = _downSpeed;
	state["_upSpeed"] = _upSpeed;
	return new ObjectState(state, &getStateKey());
}

bool PrismaticMechanism::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return true;
	const float savedDown = readFloat(value, "downSpeed", _downSpeed);
	const float savedUp = readFloat(value, "_upSpeed", _upSpeed);
	// -1 matches no state below: a missing state leaves the motion alone, while the saved speeds
	// are still taken.
	const int saved = value["State"].isInt() ? value["State"].asInt() : -1;
	// Drive back to the end it was heading for or resting at; the fixed update stops it there.
	const float down = _fastRestore ? -kFastRestoreSpeed : savedDown;
	const float up = _fastRestore ? kFastRestoreSpeed : savedUp;
	// Resting states restart the run too: state 3 with a saved speed of -2.7 drives down at -5
	// under fast restore, or at -2.7 without it. Calling setMotion directly keeps the effects of
	// overridden moves from running on load.
	if (saved == 1 || saved == 3)
		setMotion(State::MovingDown, down);
	else if (saved == 0 || saved == 2)
		setMotion(State::MovingUp, up);
	// Later moves keep the saved speeds.
	_downSpeed = savedDown;
	_upSpeed = savedUp;
	return true;
}
