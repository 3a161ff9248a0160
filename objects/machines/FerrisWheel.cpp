/*
 * Turns a wheel with a revolute joint's motor, easing the speed between 0 and the scene's value,
 * and on every fixed step turns the cabins to face along gravity. start and stop set a state and
 * begin a ramp; fixedUpdate passes the ramp's value to the motor until the ramp ends, then settles
 * the state. The joint, the ramp and the sounds are set up in createView, so it has to run before
 * start, stop or load can take effect.
 */
#include "objects/machines/FerrisWheel.h"

#include "app/helpers/TimeIncreaser.h"
#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "content/format/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>

#include <cmath>

namespace
{
// The wheel has always wrapped angles with these two-decimal constants.
float wrapAngle(float angle)
{
	// Loops bring back angles that are several turns out: 4.0 becomes -2.28 in one pass, and 10.0
	// becomes -2.56 in two.
	while (angle < -3.14f)
		angle += 6.28f;
	while (angle > 3.14f)
		angle -= 6.28f;
	return angle;
}
} // namespace

// The constructor and destructor are defined here because the unique_ptr needs the complete
// TimeIncreaser type, which the header only declares.
FerrisWheel::FerrisWheel() = default;

FerrisWheel::~FerrisWheel() = default;

bool FerrisWheel::init()
{
	if (!DefaultWorldObject::init())
		return false;
	for (const BodyInfo& cabin : getBodyInfos("Cabin"))
		if (cabin.first)
			_cabins.push_back(cabin.first);
	_mainBody = getMainBody();
	if (!_mainBody)
		Logger::getInstance()->log("FerrisWheel " + getName() + " has no MainBody");
	return true;
}

bool FerrisWheel::createView()
{
	DefaultWorldObject::createView();
	b2Joint* joint = getJointByName<b2Joint>("FerrisWhellRevolut");
	_joint = joint && joint->GetType() == e_revoluteJoint ? static_cast<b2RevoluteJoint*>(joint) : nullptr;
	if (_joint)
		_speed = _joint->GetMotorSpeed();
	else if (joint)
		Logger::getInstance()->log("FerrisWheel " + getName() + ": FerrisWhellRevolut is not revolute");
	_ramp = std::make_unique<TimeIncreaser>(_stopTime, _stopTime, _stopTime);
	if (_mainBody)
	{
		_motorSound = createSoundOnBody(_mainBody, SoundId::FERRIS_WHEEL_MOTOR, false);
		_wheelSound = createSoundOnBody(_mainBody, SoundId::FERRIS_WHEEL, false);
	}
	EntityManager::getInstance()->add(this);
	return true;
}

int FerrisWheel::getType()
{
	return ObjectType::FerrisWheel;
}

void FerrisWheel::setMotorSpeed(float speed)
{
	if (_joint)
		_joint->SetMotorSpeed(speed);
}

void FerrisWheel::start()
{
	_state = State::Starting;
	if (_ramp)
		_ramp->start(_startTime, 0.0f, _speed);
	if (_wheelSound)
		_wheelSound->start();
	if (_motorSound)
		_motorSound->start();
}

void FerrisWheel::stop()
{
	_state = State::Stopping;
	// The duration shrinks with the speed left, so the wheel slows at the same rate from anywhere:
	// at half the scene speed the ramp takes 0.5 * 3 = 1.5 seconds.
	const float current = _joint ? _joint->GetMotorSpeed() : 0.0f;
	// A wheel without a scene speed has nothing to slow from: a zero-length ramp, not a division by 0.
	const float duration = _speed != 0.0f ? std::fabs(current / _speed) * _stopTime : 0.0f;
	if (_ramp)
		_ramp->start(duration, current, 0.0f);
	if (_motorSound)
		_motorSound->stop();
}

void FerrisWheel::holdStill()
{
	// Setting this state also ends a ramp under way, because fixedUpdate advances it only while
	// starting or stopping.
	_state = State::Stopped;
	if (_joint)
	{
		_joint->SetMotorSpeed(0.0f);
		// Box2D does not solve joints between sleeping bodies, so both are woken for the new speed
		// to take hold.
		_joint->GetBodyA()->SetAwake(true);
		_joint->GetBodyB()->SetAwake(true);
	}
	if (_motorSound)
		_motorSound->stop();
}

void FerrisWheel::turnCabinsUpright()
{
	// front() below is undefined on an empty vector.
	if (_cabins.empty())
		return;
	const PhysicsWorld* world = PhysicsWorld::of(_cabins.front());
	for (b2Body* cabin : _cabins)
	{
		// On a planet the cabin hangs toward the gravity point; elsewhere along the gravity vector.
		b2Vec2 down = world->getGravity();
		if (world->isRadialGravity())
			down -= cabin->GetWorldCenter();
		// A zero vector has no direction, so the cabin keeps its angle.
		if (down.LengthSquared() == 0.0f)
			continue;
		// An angle of 0 is upright when gravity points straight down: for (0, -10) atan2 gives
		// about -1.57, and -1.57 - 1.57 + 3.14 is 0.
		const float target = wrapAngle(std::atan2(down.y, down.x) - 1.57f + 3.14f);
		// Wrapping the difference picks the short way round: from 3.0 to a target of -3.0 it is
		// 0.28 rather than -6.0, so the body angle goes on to 3.28 without a jump.
		const float diff = wrapAngle(target - cabin->GetAngle());
		cabin->SetTransform(cabin->GetPosition(), cabin->GetAngle() + diff);
	}
}

void FerrisWheel::fixedUpdate(float dt)
{
	turnCabinsUpright();
	if (!_ramp || (_state != State::Stopping && _state != State::Starting))
		return;
	_ramp->update(dt);
	if (_ramp->isRunning())
	{
		setMotorSpeed(_ramp->getValue());
		return;
	}
	// The ramp has ended, so the exact end speed is set instead of leaving the last value read
	// while it ran.
	if (_state == State::Stopping)
	{
		_state = State::Stopped;
		setMotorSpeed(0.0f);
		if (_wheelSound)
			_wheelSound->stop();
	}
	else
	{
		_state = State::Running;
		setMotorSpeed(_speed);
	}
}

ObjectState* FerrisWheel::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool FerrisWheel::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	// Progress along a ramp is not saved: 2 slows down from the speed the joint has now, and 3
	// begins again from 0.
	switch (value["State"].asInt())
	{
	case 1:
		_state = State::Stopped;
		setMotorSpeed(0.0f);
		if (_wheelSound)
			_wheelSound->stop();
		break;
	case 0:
		_state = State::Running;
		setMotorSpeed(_speed);
		break;
	case 2:
		stop();
		break;
	case 3:
		start();
		break;
	default:
		break;
	}
	return true;
}
