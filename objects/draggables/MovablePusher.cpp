/*
 * Moves a wheeled cart by its wheel motors and runs its piston through one stroke per push().
 * push() starts the piston outward, fixedUpdate() turns it round at the upper limit and stops it
 * at the lower one, then calls onPistonReturned. Dragging is independent of that: moveLeft(),
 * moveRight() and releaseDrag() only set wheel motor speeds. init() has to run before
 * createView(), because it finds the bodies and joints and reads the authored wheel speed that
 * createView() then zeroes on the motors.
 */
#include "objects/draggables/MovablePusher.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_revolute_joint.h>

#include <cmath>

namespace
{
// The type is compared before the cast, so a null joint or one of another kind gives null. T and
// type must name the same joint class, since the compiler can't check that pair.
template <typename T>
T* jointAs(b2Joint* joint, b2JointType type)
{
	return joint && joint->GetType() == type ? static_cast<T*>(joint) : nullptr;
}

// Looking up a string key is only valid on an object or null value, hence isObject() first. A
// missing key reads as null, which is not numeric, and gives the fallback.
float readPusherFloat(const Json::Value& properties, const char* key, float fallback)
{
	return properties.isObject() && properties[key].isNumeric() ? properties[key].asFloat() : fallback;
}
} // namespace

MovablePusher::~MovablePusher()
{
	if (_pushSound)
		removeSound(_pushSound);
}

bool MovablePusher::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_piston = jointAs<b2PrismaticJoint>(getJointInfo("PistonJoint").first, e_prismaticJoint);
	_mainBody = getMainBody();
	_dragBody = getBodyInfo("DragBody").first;
	_dragMainBody = getBodyInfo("DragMainBody").first;
	_leftWheel = getBodyByName("LeftWheel");
	_rightWheel = getBodyByName("RightWheel");
	// Creaks are measured from the wheel's placed angle; counting from 0, a wheel authored at 120
	// degrees would creak on the first step.
	if (_leftWheel)
		_leftCreakAngle = _leftWheel->GetAngle() * kRadiansToDegrees;
	if (_rightWheel)
		_rightCreakAngle = _rightWheel->GetAngle() * kRadiansToDegrees;
	_leftMotor = jointAs<b2RevoluteJoint>(getJointByName<b2Joint>("LeftMotorJoint"), e_revoluteJoint);
	_rightMotor = jointAs<b2RevoluteJoint>(getJointByName<b2Joint>("RightMotorJoint"), e_revoluteJoint);
	// The left motor's authored speed serves both wheels, sign included.
	if (_leftMotor)
		_wheelSpeed = _leftMotor->GetMotorSpeed();
	_pistonBody = getBodyInfo("PistonBody").first;
	const Json::Value& properties = getCustomProperties();
	_pushSpeed = readPusherFloat(properties, "PushSpeed", 15.0f);
	_pushForce = readPusherFloat(properties, "PushForce", 1000.0f);
	_pullSpeed = readPusherFloat(properties, "PullSpeed", -15.0f);
	_pullForce = readPusherFloat(properties, "PullForce", 1000.0f);
	// Missing parts are logged but init() still succeeds, so the other methods test each pointer
	// before use.
	if (!_piston || !_mainBody || !_pistonBody)
		Logger::getInstance()->log("MovablePusher " + getName() + " lacks its PistonJoint, MainBody or PistonBody");
	if (!_leftMotor || !_rightMotor || !_leftWheel || !_rightWheel)
		Logger::getInstance()->log("MovablePusher " + getName() + " lacks a wheel or wheel motor");
	return true;
}

bool MovablePusher::createView()
{
	DefaultWorldObject::createView();
	EntityManager::getInstance()->add(this);
	if (_mainBody)
		_pushSound = createSoundOnBody(_mainBody, SoundId::MOVABLE_PUSHER_PUSH, false);
	setWheelSpeeds(0.0f);
	return true;
}

int MovablePusher::getType()
{
	return ObjectType::MovablePusher;
}

void MovablePusher::push()
{
	if (_pushSound)
		_pushSound->start();
	_state = State::Pushing;
	if (!_piston)
		return;
	_piston->EnableMotor(true);
	_piston->SetMotorSpeed(_pushSpeed);
	_piston->SetMaxMotorForce(_pushForce);
}

void MovablePusher::pull()
{
	_state = State::Pulling;
	if (!_piston)
		return;
	_piston->EnableMotor(true);
	_piston->SetMotorSpeed(_pullSpeed);
	_piston->SetMaxMotorForce(_pullForce);
}

void MovablePusher::stopPiston()
{
	_state = State::Stopped;
	if (!_piston)
		return;
	// With the motor off, the joint no longer drives or holds the piston.
	_piston->EnableMotor(false);
	_piston->SetMotorSpeed(0.0f);
	_piston->SetMaxMotorForce(0.0f);
}

void MovablePusher::stopPistonBody()
{
	if (!_pistonBody || _pistonBody->GetType() == b2_staticBody)
		return;
	_pistonBody->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	_pistonBody->SetAngularVelocity(0.0f);
}

void MovablePusher::fixedUpdate(float)
{
	if (_piston)
	{
		const float translation = _piston->GetJointTranslation();
		// Within 0.01 of the limit counts as arrived: with a limit of 2, a translation of 1.995
		// turns the piston round. The state test keeps a resting piston from triggering again.
		if (_state == State::Pushing && std::fabs(translation - _piston->GetUpperLimit()) <= 0.01f)
		{
			stopPistonBody();
			pull();
		}
		else if (_state == State::Pulling && std::fabs(translation - _piston->GetLowerLimit()) <= 0.01f)
		{
			stopPistonBody();
			stopPiston();
			// Called last, with the state already Stopped, so a handler may call push() and start
			// a new stroke.
			if (onPistonReturned)
				onPistonReturned(this);
		}
	}
	creak(_leftWheel, _leftCreakAngle, _leftCreakStep);
	creak(_rightWheel, _rightCreakAngle, _rightCreakStep);
}

void MovablePusher::creak(b2Body* wheel, float& lastAngle, float creakStep)
{
	if (!wheel)
		return;
	const float angle = wheel->GetAngle() * kRadiansToDegrees;
	// lastAngle moves only when a creak is due, so slow turning adds up. With a step of 90 and a
	// last angle of 10, an angle of 60 stays silent, while 105 creaks and becomes the new start.
	if (std::fabs(signedAngleDifference(angle, lastAngle)) < creakStep)
		return;
	if (_mainBody)
		playSoundOnBody(_mainBody, SoundId::MOVABLE_PUSHER_WHEEL_CREAK, true);
	lastAngle = angle;
}

void MovablePusher::setWheelSpeeds(float speed)
{
	if (_leftMotor)
		_leftMotor->SetMotorSpeed(speed);
	if (_rightMotor)
		_rightMotor->SetMotorSpeed(speed);
}

bool MovablePusher::canGrab(b2Fixture* fixture)
{
	return fixture && _dragBody && fixture->GetBody() == _dragBody;
}

void MovablePusher::moveLeft()
{
	setWheelSpeeds(_wheelSpeed);
}

void MovablePusher::moveRight()
{
	// Right is the authored speed negated: 5 drives both motors at 5 for left and at -5 for right.
	setWheelSpeeds(-_wheelSpeed);
}

void MovablePusher::releaseDrag()
{
	setWheelSpeeds(0.0f);
}

float MovablePusher::getDragSpeed()
{
	if (!_dragMainBody)
		return 0.0f;
	const float angle = _dragMainBody->GetAngle();
	const b2Vec2 v = _dragMainBody->GetLinearVelocity();
	// Projects the velocity on the body's own x axis, so only motion along the cart counts. At
	// angle 0 a velocity of (-3, 4) gives 3.
	return std::fabs(std::cos(angle) * v.x + std::sin(angle) * v.y);
}

ObjectState* MovablePusher::save()
{
	return new ObjectState(Json::Value(), &getStateKey());
}
