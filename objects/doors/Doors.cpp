/*
 * Swings doors on a revolute joint by turning its motor one way to close and the other to open.
 * The motor stays on after a command and keeps pushing, and the state records the last command,
 * not the angle reached.
 */
#include "objects/doors/Doors.h"

#include "app/services/Logger.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/box2d.h>

bool Doors::init()
{
	if (!DefaultWorldObject::init())
		return false;
	b2Joint* joint = getJointInfo("JointDoors").first;
	if (joint && joint->GetType() == e_revoluteJoint)
	{
		_joint = static_cast<b2RevoluteJoint*>(joint);
		// The scene's speed is taken as the closing direction: with 2, close drives at 2 and open
		// at -2.
		_speed = _joint->GetMotorSpeed();
		_maxTorque = _joint->GetMaxMotorTorque();
	}
	else
	{
		Logger::getInstance()->log("Doors " + getName() + " has no revolute joint JointDoors");
	}
	return true;
}

int Doors::getType()
{
	return ObjectType::Doors;
}

void Doors::drive(float speed)
{
	if (!_joint)
		return;
	// Switching the motor off and on wakes the jointed bodies in Box2D, even when the new speed
	// equals the old one.
	_joint->EnableMotor(false);
	_joint->SetMotorSpeed(speed);
	_joint->SetMaxMotorTorque(_maxTorque);
	_joint->EnableMotor(true);
}

void Doors::close()
{
	_state = State::Closed;
	drive(_speed);
}

void Doors::open()
{
	_state = State::Open;
	drive(-_speed);
}

ObjectState* Doors::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool Doors::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	const int saved = value["State"].asInt();
	if (saved == 1)
		open();
	else if (saved == 0)
		close();
	return true;
}
