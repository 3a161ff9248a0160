/*
 * Rocks a boat by giving two revolute joints the same motor speed and reversing it when either
 * reaches its limit. The swing methods set state, motors and sound together, and fixedUpdate calls
 * them in turn, so one call from outside keeps the boat going until holdStill.
 */
#include "objects/machines/Boat.h"

#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_revolute_joint.h>

namespace
{
b2RevoluteJoint* asRevolute(b2Joint* joint)
{
	return joint && joint->GetType() == e_revoluteJoint ? static_cast<b2RevoluteJoint*>(joint) : nullptr;
}
} // namespace

bool Boat::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_left = asRevolute(getJointByName<b2Joint>("BoatJointTopLeft"));
	_right = asRevolute(getJointByName<b2Joint>("BoatJointTopRight"));
	return true;
}

bool Boat::createView()
{
	DefaultWorldObject::createView();
	_state = State::Stopped;
	setMotorSpeeds(0.0f);
	EntityManager::getInstance()->add(this);
	_swingSound = createSound(SoundId::BOAT_SWING, false);
	return true;
}

int Boat::getType()
{
	return ObjectType::Boat;
}

void Boat::setMotorSpeeds(float speed)
{
	// Box2D applies this speed only while the joint's motor is enabled, which is left to the
	// joint's own setup.
	if (_left)
		_left->SetMotorSpeed(speed);
	if (_right)
		_right->SetMotorSpeed(speed);
}

void Boat::swingBackward()
{
	_state = State::Backward;
	setMotorSpeeds(-_swingSpeed);
	if (_swingSound)
		_swingSound->start();
}

void Boat::swingForward()
{
	_state = State::Forward;
	setMotorSpeeds(_swingSpeed);
	if (_swingSound)
		_swingSound->start();
}

void Boat::holdStill()
{
	_state = State::Stopped;
	setMotorSpeeds(0.0f);
}

void Boat::fixedUpdate(float)
{
	if (!_left || !_right)
		return;
	// Each direction looks only at its own limit. Just after a turn the joint may still be at the
	// limit it came from, and without the state test the boat would turn again and restart the
	// sound.
	if (_state == State::Backward &&
	    (_left->GetJointAngle() <= _left->GetLowerLimit() || _right->GetJointAngle() <= _right->GetLowerLimit()))
		swingForward();
	else if (_state == State::Forward &&
	         (_left->GetJointAngle() >= _left->GetUpperLimit() || _right->GetJointAngle() >= _right->GetUpperLimit()))
		swingBackward();
}

ObjectState* Boat::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool Boat::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	// Swings go through their methods so that motors and sound start too: 3 sets both motors to
	// 0.15. Unknown numbers change nothing.
	switch (value["State"].asInt())
	{
	case 1:
		_state = State::Stopped;
		setMotorSpeeds(0.0f);
		break;
	case 2:
		swingBackward();
		break;
	case 3:
		swingForward();
		break;
	case 4:
		_state = State::Constructed;
		break;
	default:
		break;
	}
	return true;
}
