/*
 * Runs a sliding door along a prismatic joint toward one limit, then stops the motor and calls the
 * matching hook. The move methods set the state, motor and sound, and the fixed step watches for
 * the limit. The sound's progression goes to 0 when a run starts and to 1 when it stops.
 */
#include "objects/doors/HouseDoor.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/physics/JointLimits.h"

#include <box2d/b2_prismatic_joint.h>

namespace
{
// A restored door runs back to its saved end at this speed, whatever its own.
constexpr float kRestoreSpeed = 5.0f;
} // namespace

HouseDoor::~HouseDoor()
{
	// Emptying the hooks here releases whatever they captured while the door's other members still
	// exist.
	onLowerLimitReached = nullptr;
	onUpperLimitReached = nullptr;
}

bool HouseDoor::init()
{
	if (!DefaultWorldObject::init())
		return false;
	b2Joint* joint = getJointByName<b2Joint>("HouseDoorJoint");
	_joint = joint && joint->GetType() == e_prismaticJoint ? static_cast<b2PrismaticJoint*>(joint) : nullptr;
	// The speed keeps its sign: 4 in the scene gives 4 for the upward run and -4 for the downward
	// one.
	if (_joint)
		_speed = _joint->GetMotorSpeed();
	else if (joint)
		Logger::getInstance()->log("HouseDoor " + getName() + ": HouseDoorJoint is not prismatic");
	return true;
}

bool HouseDoor::createView()
{
	DefaultWorldObject::createView();
	_sound = createSound(SoundId::HOUSE_DOOR, false);
	// This sets the state without looking at the joint's position, and it calls no hook.
	stopAtUpperLimit();
	EntityManager::getInstance()->add(this);
	return true;
}

int HouseDoor::getType()
{
	return ObjectType::HouseDoor;
}

void HouseDoor::setMotorSpeed(float speed)
{
	if (_joint)
		_joint->SetMotorSpeed(speed);
}

void HouseDoor::setProgression(float value)
{
	if (_sound)
		_sound->setParameterValue("progression", value);
}

void HouseDoor::moveToUpperLimit()
{
	// The state is set before the limit check. A door already at the top gets no motor or sound,
	// but the next fixedUpdate finds it there, stops it and calls the hook.
	_state = State::MovingUp;
	if (!_joint || atUpperLimit(*_joint))
		return;
	setMotorSpeed(_speed);
	setProgression(0.0f);
	if (_sound)
		_sound->start();
}

void HouseDoor::moveToLowerLimit()
{
	_state = State::MovingDown;
	if (!_joint || atLowerLimit(*_joint))
		return;
	setMotorSpeed(-_speed);
	setProgression(0.0f);
	if (_sound)
		_sound->start();
}

void HouseDoor::stopAtUpperLimit()
{
	_state = State::AtUpper;
	setMotorSpeed(0.0f);
	setProgression(1.0f);
}

void HouseDoor::stopAtLowerLimit()
{
	_state = State::AtLower;
	setMotorSpeed(0.0f);
	setProgression(1.0f);
}

void HouseDoor::fixedUpdate(float)
{
	if (!_joint)
		return;
	if (_state == State::MovingUp && atUpperLimit(*_joint))
	{
		// Stopping before the hook lets the hook start a new run that is not overwritten
		// afterwards.
		stopAtUpperLimit();
		if (onUpperLimitReached)
			onUpperLimitReached();
	}
	else if (_state == State::MovingDown && atLowerLimit(*_joint))
	{
		stopAtLowerLimit();
		if (onLowerLimitReached)
			onLowerLimitReached();
	}
}

ObjectState* HouseDoor::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	state["speed"] = static_cast<double>(_speed);
	return new ObjectState(state, &getStateKey());
}

bool HouseDoor::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	const int saved = value["State"].asInt();
	if (saved == 1 || saved == 3)
	{
		// The move methods read _speed, so the restore speed must be in place before the call. A
		// door saved in state 3 with speed 2 runs down at -5 and then gets 2 back for later runs.
		_speed = kRestoreSpeed;
		moveToLowerLimit();
	}
	else if (saved == 0 || saved == 2)
	{
		_speed = kRestoreSpeed;
		moveToUpperLimit();
	}
	// This must follow the move, which has already set the motor. Without a saved number, a
	// restored door keeps 5.
	if (value["speed"].isNumeric())
		_speed = value["speed"].asFloat();
	return true;
}
