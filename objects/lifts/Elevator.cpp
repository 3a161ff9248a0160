/*
 * Moves a platform along a prismatic joint by motor and marks when it reaches an end. Two values
 * work side by side: the private drive state says which way the motor was last sent and is saved,
 * while platformPosition is shared with the level script and decides which sounds play and whether
 * an arrival is recorded. fixedUpdate() compares the drive state with the joint limits and passes
 * arrivals to endReached().
 */
#include "objects/lifts/Elevator.h"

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
// The sign picks the direction: positive drives towards the upper limit, negative towards the
// lower one.
constexpr float kUpSpeed = 2.0f;
constexpr float kDownSpeed = -3.0f;
constexpr float kMotorForce = 5000.0f;
} // namespace

bool Elevator::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_platform = getBodyInfo("ElevatorPlatform").first;
	b2Joint* joint = getJointByName<b2Joint>("ElevatorPlatformJoint");
	_joint = joint && joint->GetType() == e_prismaticJoint ? static_cast<b2PrismaticJoint*>(joint) : nullptr;
	if (!_platform || (joint && !_joint))
		Logger::getInstance()->log("Elevator " + getName() +
		                           " has no ElevatorPlatform or an ElevatorPlatformJoint that is not prismatic");
	return true;
}

bool Elevator::createView()
{
	DefaultWorldObject::createView();
	EntityManager::getInstance()->add(this);
	if (_platform)
	{
		_engineSound = createSoundOnBody(_platform, SoundId::ELEVATOR_ENGINE, false);
		_moveSound = createSoundOnBody(_platform, SoundId::ELEVATOR_MOVE, false);
	}
	return true;
}

int Elevator::getType()
{
	return ObjectType::Elevator;
}

void Elevator::drive(float speed)
{
	if (!_joint)
		return;
	// All three are set on each move, so a motor that load() switched off starts again.
	_joint->SetMotorSpeed(speed);
	_joint->SetMaxMotorForce(kMotorForce);
	_joint->EnableMotor(true);
}

void Elevator::moveToUpperLimit()
{
	_driveState = DriveState::Up;
	drive(kUpSpeed);
	// While the script holds the position, the platform is driven up without touching either
	// sound.
	if (platformPosition == HeldByScript || !_joint)
		return;
	if (!atUpperLimit(*_joint))
	{
		if (_engineSound)
		{
			_engineSound->setParameterValue("progression", 0.0f);
			_engineSound->start();
		}
		if (_moveSound)
			_moveSound->stop();
	}
}

void Elevator::moveToLowerLimit()
{
	_driveState = DriveState::Down;
	drive(kDownSpeed);
	// Unlike the way up, a held platform going down starts the move sound, even without a joint.
	if (platformPosition == HeldByScript)
	{
		if (_moveSound)
			_moveSound->start();
		return;
	}
	if (_joint && !atLowerLimit(*_joint))
	{
		if (_engineSound)
		{
			_engineSound->setParameterValue("progression", 0.0f);
			_engineSound->start();
		}
		if (_moveSound)
			_moveSound->stop();
	}
}

void Elevator::endReached(Position end)
{
	// From Travelling, the first step at the top records AtUpper; on later steps the second branch
	// only silences a move sound still playing. HeldByScript is likewise left for the script to
	// change.
	if (platformPosition == AtLower || platformPosition == Travelling)
	{
		platformPosition = end;
		if (_engineSound)
			_engineSound->setParameterValue("progression", 1.0f);
		if (_moveSound)
			_moveSound->stop();
	}
	else if (_moveSound && !_moveSound->isStopped())
	{
		_moveSound->stop();
	}
}

void Elevator::fixedUpdate(float)
{
	if (!_joint)
		return;
	// Idle and Off match neither test, so a platform resting at a limit in those states is not
	// marked.
	if (_driveState == DriveState::Up && atUpperLimit(*_joint))
		endReached(AtUpper);
	else if (_driveState == DriveState::Down && atLowerLimit(*_joint))
		endReached(AtLower);
}

ObjectState* Elevator::save()
{
	Json::Value state(Json::objectValue);
	state["_platformState"] = static_cast<int>(_driveState);
	return new ObjectState(state, &getStateKey());
}

bool Elevator::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["_platformState"].isInt())
		return true;
	// States 1 and 2 replay the move so the motor runs again. State 0 leaves the motor as it is, 3
	// switches it off, and other numbers change nothing.
	switch (value["_platformState"].asInt())
	{
	case 0:
		_driveState = DriveState::Idle;
		break;
	case 1:
		moveToUpperLimit();
		break;
	case 2:
		moveToLowerLimit();
		break;
	case 3:
		_driveState = DriveState::Off;
		if (_joint)
			_joint->EnableMotor(false);
		break;
	default:
		break;
	}
	return true;
}
