/*
 * Drives a lift by switching its bodies between dynamic and static. Setting a direction frees the
 * platform and columns and gives the joint motor the matching sign; the fixed update watches the
 * joint translation and freezes the bodies once they are close to the target limit. The box flag
 * only chooses which sound a departure plays. Direction and box flag are saved, but arrival is
 * not: it is found again after a load.
 */
#include "objects/mechanisms/PrismaticMotorsPlatform.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>

#include <cmath>

namespace
{
constexpr float kArrivalDistance = 0.01f;
}

bool PrismaticMotorsPlatform::init()
{
	if (!DefaultWorldObject::init())
		return false;
	b2Joint* joint = getJointByName<b2Joint>("PrismaticMotor");
	_joint = joint && joint->GetType() == e_prismaticJoint ? static_cast<b2PrismaticJoint*>(joint) : nullptr;
	_boxSensor = getFixtureByName("PlatformBoxSensor");
	_mainBody = getBodyInfo("MainBody").first;
	_platformBody = getBodyInfo("PlatformBody").first;
	if (_joint)
	{
		// The limits are read once here, so a later change to the joint's limits would not move
		// the arrival points.
		_lowerLimit = _joint->GetLowerLimit();
		_upperLimit = _joint->GetUpperLimit();
	}
	for (const BodyInfo& column : getBodyInfos("ColonBody"))
		_columnBodies.push_back(column.first);
	if ((joint && !_joint) || !_platformBody)
		Logger::getInstance()->log("PrismaticMotorsPlatform " + getName() +
		                           " has no PlatformBody or a PrismaticMotor that is not prismatic; it stays still");
	return true;
}

bool PrismaticMotorsPlatform::createView()
{
	DefaultWorldObject::createView();
	_anchor.create(_mainBody, "PrismaticMotorsUpdate");
	EntityManager::getInstance()->add(this);
	_upSound = createSound(SoundId::PRISMATIC_MOTORS_PLATFORM_UP, false);
	_downSound = createSound(SoundId::PRISMATIC_MOTORS_PLATFORM_DOWN, false);
	_upStuckSound = createSound(SoundId::PRISMATIC_MOTORS_PLATFORM_UP_STUCK, false);
	_downStuckSound = createSound(SoundId::PRISMATIC_MOTORS_PLATFORM_DOWN_STUCK, false);
	return true;
}

int PrismaticMotorsPlatform::getType()
{
	return ObjectType::PrismaticMotorsPlatform;
}

void PrismaticMotorsPlatform::addViewToLayer()
{
	DefaultWorldObject::addViewToLayer();
	_anchor.addToLayer(getWorld());
}

engine::Node* PrismaticMotorsPlatform::getMainNode()
{
	return _anchor.getNode();
}

void PrismaticMotorsPlatform::syncAnchorNode(float)
{
	_anchor.sync();
}

// A static body is not moved by the joint motor, so freezing holds the lift in place. Box2D
// forbids changing a body's type during a world step, so this must not run inside a contact
// callback.
void PrismaticMotorsPlatform::setBodiesType(bool moving)
{
	const b2BodyType type = moving ? b2_dynamicBody : b2_staticBody;
	if (_platformBody)
		_platformBody->SetType(type);
	for (b2Body* column : _columnBodies)
		if (column)
			column->SetType(type);
}

void PrismaticMotorsPlatform::setDirection(int direction)
{
	_direction = direction;
	_reached = false;
	setBodiesType(true);
	// Only the sign of the motor speed is changed, its size comes from the joint. A speed of 2
	// becomes -2 for direction 1, stays -2 if direction 1 is set again, and returns to 2 for
	// direction 0; zero stays zero.
	const float speed = _joint ? _joint->GetMotorSpeed() : 0.0f;
	if (direction == 1)
	{
		if (BaseSound* sound = _boxInside ? _downStuckSound : _downSound)
			sound->start();
		if (_joint && speed > 0.0f)
			_joint->SetMotorSpeed(-speed);
	}
	else if (direction == 0)
	{
		if (BaseSound* sound = _boxInside ? _upStuckSound : _upSound)
			sound->start();
		if (_joint && speed < 0.0f)
			_joint->SetMotorSpeed(-speed);
	}
}

void PrismaticMotorsPlatform::fixedUpdate(float)
{
	if (_reached || !_joint)
		return;
	const float translation = _joint->GetJointTranslation();
	// The tolerance is needed because the translation rarely equals the limit exactly. With an
	// upper limit of 3, a platform going up counts as arrived at 2.995, but not at 2.98.
	const bool arrived = (_direction == 1 && std::fabs(translation - _lowerLimit) <= kArrivalDistance) ||
	                     (_direction == 0 && std::fabs(translation - _upperLimit) <= kArrivalDistance);
	if (!arrived)
		return;
	// The flag makes the freeze happen once per run. The motor speed is left as it is, because
	// setDirection derives the next run's speed from it.
	_reached = true;
	setBodiesType(false);
}

ObjectState* PrismaticMotorsPlatform::save()
{
	Json::Value state(Json::objectValue);
	state["_boxInside"] = _boxInside;
	state["_direction"] = _direction;
	return new ObjectState(state, &getStateKey());
}

bool PrismaticMotorsPlatform::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return true;
	// The box flag is restored before the direction because setDirection chooses its sound from
	// it.
	if (value["_boxInside"].isBool())
		_boxInside = value["_boxInside"].asBool();
	// This thaws even a platform that was saved at rest; the fixed update freezes it again once it
	// finds it at the limit.
	if (value["_direction"].isInt())
		setDirection(value["_direction"].asInt());
	return true;
}
