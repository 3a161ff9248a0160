/*
 * Moves a pile along a prismatic joint by changing the sign of the motor speed, and stops it when
 * fixedUpdate finds the joint at the limit it was heading for. The state says which limit counts,
 * so the two move methods set it together with the speed. createView sets the state to the top and
 * the motor to 0, so a load has to come after it or its result is overwritten.
 */
#include "objects/machines/ChestPile.h"

#include "app/services/Logger.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/physics/JointLimits.h"

#include <box2d/b2_prismatic_joint.h>

#include <cmath>

bool ChestPile::init()
{
	if (!DefaultWorldObject::init())
		return false;
	b2Joint* joint = getJointByName<b2Joint>("ChestPileJoint");
	_joint = joint && joint->GetType() == e_prismaticJoint ? static_cast<b2PrismaticJoint*>(joint) : nullptr;
	// Keeping the magnitude leaves the direction to the callers: a scene speed of -2 is stored as
	// 2, which raises at 2 and sinks at -2.
	if (_joint)
		_speed = std::fabs(_joint->GetMotorSpeed());
	else if (joint)
		Logger::getInstance()->log("ChestPile " + getName() + ": ChestPileJoint is not prismatic");
	return true;
}

bool ChestPile::createView()
{
	DefaultWorldObject::createView();
	EntityManager::getInstance()->add(this);
	setMotorSpeed(0.0f);
	_state = State::AtUpper;
	return true;
}

int ChestPile::getType()
{
	return ObjectType::ChestPile;
}

void ChestPile::setMotorSpeed(float speed)
{
	// This does not touch the motor's enabled flag, so the joint must come from the scene with its
	// motor on.
	if (_joint)
		_joint->SetMotorSpeed(speed);
}

void ChestPile::moveToUpperLimit()
{
	_state = State::Rising;
	setMotorSpeed(_speed);
}

void ChestPile::moveDown()
{
	_state = State::Sinking;
	setMotorSpeed(-_speed);
}

void ChestPile::fixedUpdate(float)
{
	if (!_joint)
		return;
	if (_state == State::Rising && atUpperLimit(*_joint))
	{
		setMotorSpeed(0.0f);
		_state = State::AtUpper;
	}
	else if (_state == State::Sinking && atLowerLimit(*_joint))
	{
		setMotorSpeed(0.0f);
		_state = State::AtLower;
	}
}

ObjectState* ChestPile::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool ChestPile::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	const int saved = value["State"].asInt();
	if (saved < 0 || saved > 3)
		return true;
	// The range check above keeps this cast inside the enum. States 0 and 2 also need the motor
	// set again, as the number alone moves nothing.
	_state = static_cast<State>(saved);
	if (saved == 2)
		setMotorSpeed(-_speed);
	else if (saved == 0)
		moveToUpperLimit();
	return true;
}
