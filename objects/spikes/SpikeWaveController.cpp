/*
 * Swings a body on a motorised revolute joint and sets the height of a group of spikes by their
 * distance from it. Each fixedUpdate first reverses the motor near a limit, then passes every
 * spike with a usable distance through waveValue. Direction and hold are kept apart, and
 * driveSwing turns both into a motor speed, so release resumes the direction in force before hold.
 */
#include "objects/spikes/SpikeWaveController.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/services/Logger.h"
#include "objects/spikes/Spike.h"
#include "objects/spikes/SpikePositionValueProvider.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kDegrees = 57.29578f;
constexpr float kTurnMargin = 3.0f;
} // namespace

SpikeWaveController::SpikeWaveController() = default;
SpikeWaveController::~SpikeWaveController() = default;

bool SpikeWaveController::init()
{
	if (!BaseWorldObject::init())
		return false;
	_mainBody = getBodyInfo("MainBody").first;
	b2Joint* joint = getJointInfo("RevoluteSpikeController").first;
	// The type check is what makes the downcast below valid.
	if (joint && joint->GetType() == e_revoluteJoint)
		_joint = static_cast<b2RevoluteJoint*>(joint);
	if (_joint)
	{
		// The controller turns the motor itself; a limit would stop the swing.
		_joint->EnableLimit(false);
		// Kept as the speed toward the upper limit; the way back uses its negative.
		_motorSpeed = _joint->GetMotorSpeed();
	}
	else
		Logger::getInstance()->log("SpikeWaveController " + getName() + " has no RevoluteSpikeController joint");
	if (!_mainBody)
		Logger::getInstance()->log("SpikeWaveController " + getName() + " has no MainBody");
	_direction = 1;
	const Json::Value& properties = getCustomProperties();
	if (properties.isObject())
	{
		if (properties["LenToSpike"].isNumeric())
			_lenToSpike = properties["LenToSpike"].asFloat();
		if (properties["VaveLen"].isNumeric())
			_vaveLen = properties["VaveLen"].asFloat();
	}
	return true;
}

bool SpikeWaveController::createView()
{
	EntityManager::getInstance()->add(this);
	return true;
}

int SpikeWaveController::getType()
{
	return ObjectType::SpikeWaveController;
}

void SpikeWaveController::setSpikes(std::vector<std::unique_ptr<SpikePositionValueProvider>> spikes)
{
	// Takes ownership and destroys the providers held before, so no Spike may still be showing one
	// of those.
	_spikes = std::move(spikes);
}

void SpikeWaveController::turnTowardUpper()
{
	_direction = 1;
	driveSwing();
}

void SpikeWaveController::turnTowardLower()
{
	_direction = 0;
	driveSwing();
}

void SpikeWaveController::hold()
{
	_held = true;
	driveSwing();
	// The motor is now set to speed 0, but would need time to brake the body; clearing its spin
	// stops it at once.
	if (_mainBody && _mainBody->GetType() != b2_staticBody)
		_mainBody->SetAngularVelocity(0.0f);
}

void SpikeWaveController::release()
{
	_held = false;
	driveSwing();
}

void SpikeWaveController::driveSwing()
{
	if (!_joint)
		return;
	_joint->EnableMotor(false);
	if (_mainBody && _mainBody->GetType() != b2_staticBody)
		_mainBody->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	if (_held)
		_joint->SetMotorSpeed(0.0f);
	else
		_joint->SetMotorSpeed(_direction == 1 ? _motorSpeed : -_motorSpeed);
	_joint->EnableMotor(true);
}

// Maps a distance, as a multiple of the nearest one, to a height. At r = 1, f is 0.67 and 1/f
// clamps to 1, so the spike is down; at r = 2, f is 5.33 and the height is about 0.81. Farther
// spikes approach 1.
float SpikeWaveController::waveValue(float r)
{
	const float f = std::fabs(r * r * (r / 1.5f));
	// At r = 0 the wave is fully down; 1/0 would only clamp the same way.
	const float v = f > 0.0f ? std::clamp(1.0f / f, 0.0f, 1.0f) : 1.0f;
	return 1.0f - v;
}

float SpikeWaveController::distanceTo(SpikePositionValueProvider* provider) const
{
	Spike* spike = provider ? provider->getOwner() : nullptr;
	b2Body* body = spike ? spike->getMainBody() : nullptr;
	// Real distances are never negative, so -1 can mark a missing body or provider.
	if (!body || !_mainBody)
		return -1.0f;
	return (body->GetPosition() - _mainBody->GetPosition()).Length();
}

void SpikeWaveController::fixedUpdate(float)
{
	// Held, neither the swing nor the spikes move on.
	if (_held)
		return;
	if (_joint)
	{
		const float angle = _joint->GetJointAngle() * kDegrees;
		// Only the limit ahead is tested, so the swing can't flip back while still near the one it
		// just left. With limits of -45 and 45 degrees, a rising swing turns at 42 and next turns
		// at -42.
		if (_direction == 0 && std::fabs(signedAngleDifference(angle, _joint->GetLowerLimit() * kDegrees)) <= kTurnMargin)
			turnTowardUpper();
		else if (_direction == 1 &&
		         std::fabs(signedAngleDifference(angle, _joint->GetUpperLimit() * kDegrees)) <= kTurnMargin)
			turnTowardLower();
	}
	// Measured once, on the first step that isn't held and has spikes; later steps scale by this
	// fixed distance while the body swings.
	if (!_nearestMeasured && !_spikes.empty())
	{
		for (const auto& provider : _spikes)
		{
			const float d = distanceTo(provider.get());
			if (d >= 0.0f && d < _nearestDistance)
				_nearestDistance = d;
		}
		_nearestMeasured = true;
	}
	for (const auto& provider : _spikes)
	{
		const float d = distanceTo(provider.get());
		// A spike without a body has no place in the wave.
		if (d < 0.0f || _nearestDistance <= 0.0f)
			continue;
		provider->setValue(waveValue(d / _nearestDistance));
	}
}

ObjectState* SpikeWaveController::save()
{
	Json::Value state(Json::objectValue);
	// Only the direction is stored; the motor speed is derived from it again on load.
	state["State"] = _direction;
	return new ObjectState(state, &getStateKey());
}

bool SpikeWaveController::load(ObjectState* record)
{
	if (!record || !record->getState().isObject() || !record->getState()["State"].isInt())
		return true;
	const int direction = record->getState()["State"].asInt();
	// Going through the turn methods sets the motor along with the direction. Any other number
	// leaves both as they were.
	if (direction == 0)
		turnTowardLower();
	else if (direction == 1)
		turnTowardUpper();
	return true;
}
