/*
 * Slides a block along a prismatic joint between its limits, with the public state number deciding
 * what each fixed step does. The move methods set the motor going, fixedUpdate notices the end of
 * the track and calls the matching stop method, and that one brakes the joint. With automatic on,
 * a stop leads straight to ChoosingMove, and the next step picks a random move. Scripts may write
 * the state directly, so fixedUpdate reads it afresh each time.
 */
#include "objects/platforms/BigMovingBlock.h"

#include "app/services/Logger.h"
#include "engine/base/RandomHelper.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/physics/PhysicsHelpers.h"

#include <box2d/b2_prismatic_joint.h>

#include <random>

bool BigMovingBlock::init()
{
	if (!DefaultWorldObject::init())
		return false;
	b2Joint* joint = getJointByName<b2Joint>("BigMovingBlockJoint");
	// static_cast does not check the kind of joint, so GetType has to come first.
	_joint = joint && joint->GetType() == e_prismaticJoint ? static_cast<b2PrismaticJoint*>(joint) : nullptr;
	if (_joint)
		_speed = _joint->GetMotorSpeed();
	_block = getBodyInfo("Block").first;
	if ((joint && !_joint) || !_block)
		Logger::getInstance()->log("BigMovingBlock " + getName() + " has no Block or a BigMovingBlockJoint that is not prismatic");
	return true;
}

bool BigMovingBlock::createView()
{
	DefaultWorldObject::createView();
	_engineSound = createSound(SoundId::BIG_MOVING_BLOCK_ENGINE, false);
	EntityManager::getInstance()->add(this);
	stopAtLowerLimit();
	return true;
}

int BigMovingBlock::getType()
{
	return ObjectType::BigMovingBlock;
}

void BigMovingBlock::setProgression(float value)
{
	if (_engineSound)
		_engineSound->setParameterValue("progression", value);
}

void BigMovingBlock::moveToLowerLimit()
{
	state = MovingToLower;
	// Already at the end: motor and sound stay untouched, but the state is set, so the next
	// fixedUpdate stops the block in the usual way.
	if (!_joint || _joint->GetJointTranslation() <= _joint->GetLowerLimit())
		return;
	_joint->SetMotorSpeed(-_speed);
	_joint->EnableMotor(true);
	setProgression(0.0f);
	if (_engineSound)
		_engineSound->start();
}

void BigMovingBlock::moveToUpperLimit()
{
	state = MovingToUpper;
	if (!_joint || _joint->GetJointTranslation() >= _joint->GetUpperLimit())
		return;
	_joint->SetMotorSpeed(_speed);
	_joint->EnableMotor(true);
	setProgression(0.0f);
	if (_engineSound)
		_engineSound->start();
}

void BigMovingBlock::stopAtLowerLimit()
{
	state = AtLower;
	if (_joint)
	{
		// An enabled motor at speed zero works as a brake; switched off, it would let the block
		// slide.
		_joint->SetMotorSpeed(0.0f);
		_joint->EnableMotor(true);
	}
	setProgression(1.0f);
	if (automatic)
		state = ChoosingMove;
}

void BigMovingBlock::stopAtUpperLimit()
{
	state = AtUpper;
	if (_joint)
	{
		_joint->SetMotorSpeed(0.0f);
		_joint->EnableMotor(true);
	}
	setProgression(1.0f);
	// Each arrival at the top starts the wait from zero; no other place resets this timer.
	_waitTimer = 0.0f;
	if (automatic)
		state = ChoosingMove;
}

void BigMovingBlock::pickRandomMotion()
{
	std::mt19937& random = engine::RandomHelper::getEngine();
	// Gives whole seconds from 2 to 7.
	waitDelay = 2.0f + static_cast<float>(std::uniform_int_distribution<int>(0, 5)(random));
	// Scales a 32-bit random number to the range 0 to 1.
	const float u = static_cast<float>(random()) * 2.3283064e-10f;
	// The new speed builds on the last one: from 2 with u at 0.5 it becomes 1 + 0.5 * 3 = 2.5. It
	// stays positive if it was so before, which the move methods need for their directions.
	_speed = 1.0f + u * (_speed + 1.0f);
	if (std::uniform_int_distribution<int>(0, 1)(random) == 1)
		moveToLowerLimit();
	else
		moveToUpperLimit();
}

void BigMovingBlock::fixedUpdate(float dt)
{
	if (!_joint)
		return;
	// Comes before the switch so that a freshly picked move is checked against its limit in the
	// same step.
	if (state == ChoosingMove)
		pickRandomMotion();
	const float translation = _joint->GetJointTranslation();
	switch (state)
	{
	case MovingToLower:
		// A motor pushing into the limit can leave the joint a hair short of it: within the
		// library's slop counts as there, or a random move could hang for good.
		if (translation <= _joint->GetLowerLimit() + b2_linearSlop)
			stopAtLowerLimit();
		break;
	case MovingToUpper:
		if (translation >= _joint->GetUpperLimit() - b2_linearSlop)
			stopAtUpperLimit();
		break;
	case AtUpper:
		_waitTimer += dt;
		if (_waitTimer >= waitDelay && onWaitElapsed)
			onWaitElapsed();
		break;
	case AtLower:
		_joint->SetMotorSpeed(0.0f);
		if (_block)
			stopBody(_block);
		break;
	default:
		break;
	}
}

ObjectState* BigMovingBlock::save()
{
	Json::Value value(Json::objectValue);
	value["State"] = state;
	return new ObjectState(value, &getStateKey());
}

bool BigMovingBlock::load(ObjectState* saved)
{
	if (!saved)
		return true;
	const Json::Value value = saved->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	const int loaded = value["State"].asInt();
	// A saved rest is replayed as a move to the same end; any number outside 0 to 3 changes
	// nothing.
	if (loaded == 0 || loaded == 2)
		moveToLowerLimit();
	else if (loaded == 1 || loaded == 3)
		moveToUpperLimit();
	return true;
}
