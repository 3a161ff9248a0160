/*
 * Swings a catapult arm between the two limits of a revolute joint by running the joint's motor at
 * the scene's speed or at its negative. init finds the joint, launch and reset set the state and
 * the motor together, and fixedUpdate compares the joint angle with the limits to move the state
 * on. The motor stays on after a limit is reached, so it goes on pressing the arm against its
 * stop.
 */
#include "objects/machines/Catapult.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/display/ParticlesBody.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_revolute_joint.h>

bool Catapult::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getMainBody();
	b2Joint* joint = getJointInfo("JointCatapult").first;
	_joint = joint && joint->GetType() == e_revoluteJoint ? static_cast<b2RevoluteJoint*>(joint) : nullptr;
	if (_joint)
	{
		_joint->EnableMotor(false);
		// Kept here because runMotor overwrites the joint's own value. It has to be positive,
		// since a launch ends at the upper limit: a scene speed of 5 throws at 5 and resets at -5.
		_launchSpeed = _joint->GetMotorSpeed();
	}
	else
	{
		Logger::getInstance()->log("Catapult " + getName() + " has no revolute joint JointCatapult");
	}
	return true;
}

bool Catapult::createView()
{
	DefaultWorldObject::createView();
	if (_mainBody)
	{
		_throwSound = createSoundOnBody(_mainBody, SoundId::CATAPULT_THROW, false);
		_resetSound = createSoundOnBody(_mainBody, SoundId::CATAPULT_RESET, false);
	}
	_dust = findParticles("DustParticles");
	EntityManager::getInstance()->add(this);
	return true;
}

int Catapult::getType()
{
	return ObjectType::Catapult;
}

void Catapult::runMotor(float speed)
{
	if (!_joint)
		return;
	// Turning the motor off and on again wakes both bodies in Box2D, so a sleeping arm moves even
	// if the speed is unchanged.
	_joint->EnableMotor(false);
	_joint->SetMotorSpeed(speed);
	_joint->EnableMotor(true);
}

void Catapult::launch()
{
	_state = State::Launching;
	runMotor(_launchSpeed);
	if (_throwSound)
		_throwSound->start();
	if (_dust)
		_dust->resetSystem();
}

void Catapult::reset()
{
	_state = State::Resetting;
	runMotor(-_launchSpeed);
	if (_resetSound)
		_resetSound->start();
}

void Catapult::fixedUpdate(float)
{
	if (!_joint)
		return;
	const float angle = _joint->GetJointAngle();
	if (_state == State::Launching && angle >= _joint->GetUpperLimit())
	{
		_state = State::Launched;
	}
	else if (_state == State::Resetting && angle <= _joint->GetLowerLimit())
	{
		_state = State::Ready;
		if (_dust)
			_dust->resetSystem();
	}
}

ObjectState* Catapult::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool Catapult::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	const int saved = value["State"].asInt();
	// A saved 3 goes through reset, so the state reads 2 until fixedUpdate finds the arm at its
	// lower limit.
	if (saved == 3)
		reset();
	else if (saved == 1)
		launch();
	return true;
}
