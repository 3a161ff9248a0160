/*
 * Drives a cabin along a prismatic joint and reports to a level script through callbacks. A move
 * sets the state and the motor direction; fixedUpdate() then watches the joint limit, announces
 * the arrival once and switches to a standing state, in which it checks the cart's wheels instead.
 * The same state decides whether the cabin can hurt a player beneath it, and it is what gets
 * saved.
 */
#include "objects/lifts/CartLift.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "objects/draggables/DraggableCart.h"
#include "objects/lifts/CartLiftDamageInfo.h"
#include "objects/machines/PlayerFooting.h"
#include "world/damage/DamageFixtureItem.h"
#include "world/display/ParticlesBody.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/physics/JointLimits.h"
#include "world/physics/PhysicsHelpers.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_prismatic_joint.h>

#include <cmath>

CartLift::~CartLift()
{
	onWheelsChanged = nullptr;
	onUpperLimitReached = nullptr;
	onLowerLimitReached = nullptr;
}

bool CartLift::init()
{
	if (!DefaultWorldObject::init())
		return false;
	// The joint is fetched as a plain b2Joint and cast only after its type is checked, so a joint
	// of another kind leaves _joint null and the lift without a drive.
	b2Joint* joint = getJointByName<b2Joint>("CartLiftJoint");
	_joint = joint && joint->GetType() == e_prismaticJoint ? static_cast<b2PrismaticJoint*>(joint) : nullptr;
	// Read before createView() makes the first move, because each move overwrites the motor speed.
	// With an initial speed of 2, up runs at 2 and down at -2.
	if (_joint)
		_speed = _joint->GetMotorSpeed();
	_mainBody = getMainBody();
	_cabin = getBodyInfo("CabinBody").first;
	_wheelSensor = getFixtureByName("WheelSensor");
	if ((joint && !_joint) || !_mainBody || !_cabin)
		Logger::getInstance()->log("CartLift " + getName() +
		                           " has no MainBody or CabinBody, or a CartLiftJoint that is not prismatic");
	return true;
}

bool CartLift::createView()
{
	DefaultWorldObject::createView();
	EntityManager::getInstance()->add(this);
	if (_mainBody)
		_engineSound = createSoundOnBody(_mainBody, SoundId::CART_LIFT_ENGINE, false);
	_hitParticles = findParticles("HitParticles");
	// Comes after the sound is created, since the move may start the engine. The state becomes
	// MovingDown even at the bottom, so the first fixedUpdate() there still reports the arrival.
	moveToLowerLimit();
	return true;
}

int CartLift::getType()
{
	return ObjectType::CartLift;
}

void CartLift::setCart(DraggableCart* cart)
{
	_cart = cart;
	// Rearms the log message, so a cart later set back to null is reported again.
	_noCartLogged = false;
}

void CartLift::startEngine()
{
	if (!_engineSound)
		return;
	_engineSound->setParameterValue("progression", 0.0f);
	_engineSound->start();
}

void CartLift::moveToUpperLimit()
{
	_state = State::MovingUp;
	if (!_joint)
		return;
	_joint->SetMotorSpeed(_speed);
	// A cabin already at the limit gets no engine start, but its arrival is still reported on the
	// next step.
	if (!atUpperLimit(*_joint))
		startEngine();
}

void CartLift::moveToLowerLimit()
{
	_state = State::MovingDown;
	if (!_joint)
		return;
	_joint->SetMotorSpeed(-_speed);
	if (!atLowerLimit(*_joint))
		startEngine();
}

void CartLift::fixedUpdate(float)
{
	if (!_joint)
		return;
	switch (_state)
	{
	case State::MovingUp:
		if (atUpperLimit(*_joint))
		{
			// The callback runs while the state is still MovingUp, so getState() returns 0 inside
			// it.
			if (onUpperLimitReached)
				onUpperLimitReached();
			if (_engineSound)
				_engineSound->setParameterValue("progression", 1.0f);
			_state = State::AtUpper;
		}
		break;
	case State::MovingDown:
		if (atLowerLimit(*_joint))
		{
			if (onLowerLimitReached)
				onLowerLimitReached();
			if (_hitParticles)
				_hitParticles->resetSystem();
			if (_engineSound)
				_engineSound->setParameterValue("progression", 1.0f);
			_state = State::AtLower;
		}
		break;
	case State::AtUpper:
	case State::AtLower:
		checkWheels();
		break;
	}
}

void CartLift::checkWheels()
{
	if (!_cabin || !_wheelSensor)
		return;
	// Until the script hands over its cart there are no wheels to count: keep the last answer.
	if (!_cart)
	{
		if (!_noCartLogged)
			Logger::getInstance()->log("CartLift " + getName() + " watches no cart; its wheel check waits");
		_noCartLogged = true;
		return;
	}
	b2Body* left = _cart->getBodyByName("LeftWheelBody");
	b2Body* right = _cart->getBodyByName("RightWheelBody");
	bool leftOn = false;
	bool rightOn = false;
	for (b2Fixture* fixture : getTouchingContacts(_cabin, _wheelSensor))
	{
		b2Body* body = fixture->GetBody();
		if (left && body == left)
			leftOn = true;
		else if (right && body == right)
			rightOn = true;
	}
	// With only the left wheel touching, the first test fails and the second gives 3; with neither
	// touching, the result is 2.
	const int wheels = leftOn && rightOn ? 1 : (leftOn || rightOn ? 3 : 2);
	// The callback fires on a change only, not on each standing step.
	if (wheels == _wheelState)
		return;
	_wheelState = wheels;
	if (onWheelsChanged)
		onWheelsChanged();
}

DamageInfo* CartLift::getDamageInfo(DamageItem* item)
{
	// The kind check is what makes the static_cast below valid.
	if (_state != State::MovingDown || !_cabin || !item || item->getKind() != DamageFixtureItem::kKind)
		return nullptr;
	b2Fixture* damaged = static_cast<DamageFixtureItem*>(item)->damagedFixture;
	if (!damaged)
		return nullptr;
	BodyUserData* data = BodyUserData::of(damaged->GetBody());
	WorldObject* owner = data ? data->owner : nullptr;
	auto* other = dynamic_cast<BaseWorldObject*>(owner);
	if (!other || other->getType() != ObjectType::Player || !PlayerFooting::isPlayerOnGround(owner))
		return nullptr;
	b2Body* playerBody = other->getMainBody();
	if (!playerBody)
		return nullptr;
	const b2Vec2 p = playerBody->GetPosition();
	const b2Vec2 c = _cabin->GetPosition();
	const float angle = _cabin->GetAngle();
	// This is the player's height along the cabin's own up axis, so a tilted cabin is judged
	// correctly. With angle 0, the cabin at y 5 and the player at y 3, it gives -2 and the player
	// is hit; zero or more means level with the cabin's origin or above it.
	if ((p.y - c.y) * std::cos(angle) - (p.x - c.x) * std::sin(angle) >= 0.0f)
		return nullptr;
	return new CartLiftDamageInfo();
}

ObjectState* CartLift::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool CartLift::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return true;
	const int saved = value["State"].isInt() ? value["State"].asInt() : 0;
	// Standing states are restored as moves. A saved 3 becomes MovingDown, and fixedUpdate()
	// settles it to AtLower at the limit, calling the arrival callback again.
	if (saved == 1 || saved == 3)
		moveToLowerLimit();
	else if (saved == 0 || saved == 2)
		moveToUpperLimit();
	return true;
}
