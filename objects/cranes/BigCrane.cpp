/*
 * Rolls the crane by running two wheel joint motors and pins the wheels again once the left one
 * reaches a stop angle. init finds the joints, turn starts both motors, and a callback scheduled
 * on the main sprite calls customUpdate to decide when to lock.
 */
#include "objects/cranes/BigCrane.h"

#include "app/services/Logger.h"
#include "world/display/SpriteBodyImage.h"

#include <box2d/b2_revolute_joint.h>

namespace
{
// Radians per second: from angle 0 at full speed, the forward stop takes about 3.9 s and the
// backward one about 1.3 s.
constexpr float kWheelSpeed = 2.0f;
// Stop angles of the left wheel: two and a half turns forward, a little under one half back.
constexpr float kForwardStop = 7.8539815f;
constexpr float kBackwardStop = -2.5481806f;

b2RevoluteJoint* asRevolute(b2Joint* joint)
{
	return joint && joint->GetType() == e_revoluteJoint ? static_cast<b2RevoluteJoint*>(joint) : nullptr;
}
} // namespace

bool BigCrane::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_left = asRevolute(getJointByName<b2Joint>("LeftWheelMotor"));
	_right = asRevolute(getJointByName<b2Joint>("RightWheelMotor"));
	return true;
}

engine::Node* BigCrane::getMainNode()
{
	return _mainSprite ? _mainSprite : DefaultWorldObject::getMainNode();
}

bool BigCrane::createView()
{
	DefaultWorldObject::createView();
	_mainSprite = findSprite("MainImage");
	if (_mainSprite)
		_mainSprite->schedule([this](float dt) { customUpdate(dt); }, "CustomUpdate");
	else
		Logger::getInstance()->log("BigCrane " + getName() + " has no sprite MainImage; it never locks by itself");
	return true;
}

void BigCrane::turn(float speed)
{
	for (b2RevoluteJoint* joint : {_left, _right})
	{
		if (!joint)
			continue;
		joint->EnableMotor(true);
		// lock pins the limits to one angle, so they must be lifted before the motor can turn the
		// wheel.
		joint->EnableLimit(false);
		joint->SetMotorSpeed(speed);
	}
}

void BigCrane::turnForward()
{
	_state = State::Forward;
	turn(kWheelSpeed);
}

void BigCrane::turnBackward()
{
	_state = State::Backward;
	turn(-kWheelSpeed);
}

void BigCrane::lock()
{
	_state = State::Locked;
	for (b2RevoluteJoint* joint : {_left, _right})
	{
		if (!joint)
			continue;
		joint->EnableMotor(false);
		const float angle = joint->GetJointAngle();
		// Equal limits hold this wheel at its current angle, wherever it stopped.
		joint->SetLimits(angle, angle);
		joint->EnableLimit(true);
	}
}

void BigCrane::customUpdate(float)
{
	if (!_left)
		return;
	if (_state == State::Forward && _left->GetJointAngle() >= kForwardStop)
		lock();
	else if (_state == State::Backward && _left->GetJointAngle() <= kBackwardStop)
		lock();
}
