/*
 * Runs the two motors of a saw trap, one along a slide and one turning the blade, and keeps the
 * saw's state number, speed and sound in step with them. The state and the held flag together
 * decide the slide's motor speed, and start, stop, hold, release and runAt each finish that choice
 * through driveSlide. The turn at each end of the slide comes from SawPlatform, which writes the
 * state and the motor speed itself. Loading first stops the saw, then starts or stops it again
 * from the saved numbers.
 */
#include "objects/saws/SawMotors.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/damage/DamageInfo.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_revolute_joint.h>

namespace
{
// These numbers go into the saved game and SawPlatform compares against 1 and 2 directly, so they
// can't be renumbered here alone.
constexpr int kStopped = 3;
constexpr int kSlidingUp = 2;
constexpr int kSlidingDown = 1;

void stillBody(b2Body* body)
{
	if (!body || body->GetType() == b2_staticBody)
		return;
	body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	body->SetAngularVelocity(0.0f);
}
} // namespace

bool SawMotors::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_sawBody = getMainBody();
	b2Joint* slide = getJointByName<b2Joint>("SawJoint");
	b2Joint* blade = getJointByName<b2Joint>("SawMotorJoint");
	// The joint's kind is checked before the cast; a joint of another kind counts as missing, and
	// the methods below then skip it.
	_slideJoint = slide && slide->GetType() == e_prismaticJoint ? static_cast<b2PrismaticJoint*>(slide) : nullptr;
	_bladeJoint = blade && blade->GetType() == e_revoluteJoint ? static_cast<b2RevoluteJoint*>(blade) : nullptr;
	if (!_slideJoint || !_bladeJoint)
		Logger::getInstance()->log("SawMotor " + getName() + " lacks its SawJoint or SawMotorJoint");
	AttackFixtureCheck::check(*this);
	return true;
}

bool SawMotors::createView()
{
	DefaultWorldObject::createView();
	// Needs the body that init stored, so init must come first.
	if (_sawBody)
		_loopSound = createSoundOnBody(_sawBody, SoundId::SAW_LOOP, false);
	return true;
}

int SawMotors::getType()
{
	return ObjectType::SawMotors;
}

void SawMotors::start()
{
	if (_loopSound)
	{
		_loopSound->setParameterValue("progression", 0.0f);
		_loopSound->start();
	}
	if (_slideJoint)
	{
		_slideJoint->SetMaxMotorForce(5000.0f);
		_slideJoint->EnableMotor(true);
	}
	if (_bladeJoint)
	{
		_bladeJoint->SetMaxMotorTorque(10000.0f);
		// stop locks the blade with equal limits, so the limit has to go before the motor can turn
		// it.
		_bladeJoint->EnableLimit(false);
		_bladeJoint->EnableMotor(true);
	}
	// A saw already on its way up (a restored one) keeps going up: a level's set-up starts
	// every saw, a continued one too.
	_state = _state == kSlidingUp ? kSlidingUp : kSlidingDown;
	_stateBeforeStop = _state;
	driveSlide();
}

void SawMotors::stop()
{
	// Taken before the state is overwritten, so the direction isn't lost.
	_stateBeforeStop = _state;
	_state = kStopped;
	driveSlide();
	if (_bladeJoint)
	{
		// The blade locks where it stands.
		_bladeJoint->EnableMotor(false);
		// Both limits get the present angle: a blade stopped at 1.2 radians is limited to 1.2 to
		// 1.2 and can't turn.
		const float angle = _bladeJoint->GetJointAngle();
		_bladeJoint->SetLimits(angle, angle);
		_bladeJoint->EnableLimit(true);
	}
	stillBody(_sawBody);
	if (_loopSound)
		_loopSound->setParameterValue("progression", 1.0f);
}

void SawMotors::runAt(float speed)
{
	_slideSpeed = speed;
	driveSlide();
}

void SawMotors::hold()
{
	_held = true;
	driveSlide();
	stillBody(_sawBody);
}

void SawMotors::release()
{
	_held = false;
	driveSlide();
}

void SawMotors::driveSlide()
{
	// Before the first start the state is 0 and the motor is left alone; a hold made then is only
	// remembered, and start obeys it.
	if (!_slideJoint || (_state != kSlidingDown && _state != kSlidingUp && _state != kStopped))
		return;
	// Being held outranks the state, so start, runAt or load can't move a held saw along its
	// slide.
	if (_held)
		_slideJoint->SetMotorSpeed(0.0f);
	else if (_state == kStopped)
		_slideJoint->SetMotorSpeed(0.01f);
	else
		_slideJoint->SetMotorSpeed(_state == kSlidingUp ? _slideSpeed : -_slideSpeed);
}

DamageInfo* SawMotors::getDamageInfo(DamageItem*)
{
	auto* info = new DamageInfo();
	// Only state 3 is harmless; a saw that is held or not yet started still deals 1.
	info->damage = _state == kStopped ? 0.0f : 1.0f;
	return info;
}

ObjectState* SawMotors::save()
{
	Json::Value state(Json::objectValue);
	state["_revolSpeedStatus"] = _bladeSpeedStatus;
	state["_prismaticSpeedStatus"] = _slideSpeedStatus;
	state["_stateBeforStop"] = _stateBeforeStop;
	state["_state"] = _state;
	return new ObjectState(state, &getStateKey());
}

bool SawMotors::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return true;
	// A missing key reads as a null value, which is no int, so the fallback is used.
	auto readInt = [&value](const char* key, int fallback) {
		return value[key].isInt() ? value[key].asInt() : fallback;
	};
	// Leaves the state at 3, so that start below picks sliding down whatever way the saw was going
	// before the load.
	stop();
	for (const BodyInfo& body : getBodies())
		stillBody(body.first);
	_slideSpeedStatus = readInt("_prismaticSpeedStatus", _slideSpeedStatus);
	// Any other status keeps the present speed.
	if (_slideSpeedStatus == 0)
		_slideSpeed = 4.0f;
	else if (_slideSpeedStatus == 1)
		_slideSpeed = 1.0f;
	_bladeSpeedStatus = readInt("_revolSpeedStatus", _bladeSpeedStatus);
	if (_bladeSpeedStatus == 0)
		_bladeSpeed = 500.0f;
	else if (_bladeSpeedStatus == 1)
		_bladeSpeed = 300.0f;
	if (readInt("_state", 0) == kStopped)
	{
		stop();
		// Written after stop, which has just put 3 here because the saw was already stopped.
		_stateBeforeStop = readInt("_stateBeforStop", _stateBeforeStop);
	}
	else
	{
		// A running saw resumes the way it was going from where its bodies were saved; a record
		// without a direction resumes sliding down.
		start();
		// start has just chosen down. With a saved state of 2 and slide speed status 0, the motor
		// gets -4 from start and then +4 here, unless the saw is held.
		if (readInt("_state", 1) == kSlidingUp)
		{
			_state = kSlidingUp;
			_stateBeforeStop = kSlidingUp;
			driveSlide();
		}
	}
	return true;
}
