/*
 * Swings a platform between the limits of a revolute joint and tracks it with a numbered state.
 * moveToEnd and moveToStart start the motor and mark the swing; fixedUpdate watches the angle and
 * calls onReachedEnd or onReachedStart, which set the motor speed to 0. A new platform is in state
 * 4, which neither move accepts, so one of the two reached methods or a load has to place it
 * first.
 */
#include "objects/mechanisms/PlayerPlatform.h"

#include "app/services/Logger.h"
#include "media/sound/SoundIds.h"
#include "world/display/ParticlesBody.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_revolute_joint.h>

namespace
{
constexpr float kMotorTorque = 15000.0f;
}

bool PlayerPlatform::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyInfo("MainBody").first;
	b2Joint* joint = getJointInfo("JointPlatform").first;
	_joint = joint && joint->GetType() == e_revoluteJoint ? static_cast<b2RevoluteJoint*>(joint) : nullptr;
	if (joint && !_joint)
		Logger::getInstance()->log("Platform " + getName() + ": JointPlatform is not revolute; it stays still");
	return true;
}

bool PlayerPlatform::createView()
{
	DefaultWorldObject::createView();
	_dustParticles = findParticles("DustParticles");
	EntityManager::getInstance()->add(this);
	return true;
}

int PlayerPlatform::getType()
{
	return ObjectType::PlayerPlatform;
}

void PlayerPlatform::driveMotor(float speed)
{
	if (!_joint)
		return;
	// Sets all that the motor needs, so a swing does not depend on the scene having enabled it or
	// given it enough torque.
	_joint->SetMaxMotorTorque(kMotorTorque);
	_joint->EnableMotor(true);
	_joint->SetMotorSpeed(speed);
}

void PlayerPlatform::moveToEnd()
{
	if (_state != 3 || !_clearOfHeadless)
		return;
	// The sign has to agree with the limit fixedUpdate waits for: normally 2 towards the upper
	// limit, reversed -2 towards the lower one. Changing reversed during a swing would make it
	// wait for the limit behind the platform.
	driveMotor(reversed ? -_speed : _speed);
	if (_mainBody)
		playSoundOnBody(_mainBody, SoundId::BRIDGE_WOOD_CREAK, true);
	_state = 1;
}

void PlayerPlatform::moveToStart()
{
	if (_state != 2)
		return;
	driveMotor(reversed ? _speed : -_speed);
	if (_mainBody)
		playSoundOnBody(_mainBody, SoundId::BRIDGE_WOOD_CREAK, true);
	_state = 0;
}

void PlayerPlatform::onReachedEnd()
{
	_state = 2;
	// The motor stays enabled after a swing, so at speed 0 its torque holds the platform in place.
	if (_joint)
		_joint->SetMotorSpeed(0.0f);
}

void PlayerPlatform::onReachedStart()
{
	_state = 3;
	if (_joint)
		_joint->SetMotorSpeed(0.0f);
	if (_dustParticles)
		_dustParticles->resetSystem();
}

void PlayerPlatform::fixedUpdate(float)
{
	if (!_joint)
		return;
	const float angle = _joint->GetJointAngle();
	const float lower = _joint->GetLowerLimit();
	const float upper = _joint->GetUpperLimit();
	// The test depends on the state because a swing starts at the opposite limit. With limits 0
	// and 1.5, a move to the end starts at 0 and must not be taken for a return to the start.
	if (_state == 1 && (reversed ? angle <= lower : angle >= upper))
		onReachedEnd();
	else if (_state == 0 && (reversed ? angle >= upper : angle <= lower))
		onReachedStart();
}

ObjectState* PlayerPlatform::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _state;
	return new ObjectState(state, &getStateKey());
}

bool PlayerPlatform::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	// The order matters: the member lookup needs an object, and asInt needs a number. A value that
	// fails leaves the current state as it is.
	if (!value.isObject() || !value["State"].isInt() || value["State"].asInt() < 0 || value["State"].asInt() > 4)
		return true;
	_state = value["State"].asInt();
	// The level comes back with the scene's joints, not the motor we set: drive a swing that
	// was saved under way on to its limit (quietly, it was already creaking).
	if (_state == 1)
		driveMotor(reversed ? -_speed : _speed);
	else if (_state == 0)
		driveMotor(reversed ? _speed : -_speed);
	return true;
}
