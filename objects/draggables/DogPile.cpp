/*
 * Lets a hinged pile lean under the player's push and takes over with the hinge motor once it has
 * tipped far enough. While it stands, an enabled motor at speed zero holds it; moveRight switches
 * the motor off so that it can swing. fixedUpdate sees the tilt, starts a speed ramp towards the
 * lower limit and turns the body static on arrival. The state moves from Standing to Falling to
 * Fallen, and only a load can set it back.
 */
#include "objects/draggables/DogPile.h"

#include "app/helpers/TimeIncreaser.h"
#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "player/Player.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMessageKind.h"
#include "world/entities/EntityQueueMessage.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>

#include <cmath>

namespace
{
/// Nine degrees off the upright limit and it goes.
constexpr float kTipAngle = 0.15707963f;
} // namespace

DogPile::DogPile() = default;

DogPile::~DogPile() = default;

bool DogPile::init()
{
	if (!DefaultWorldObject::init())
		return false;
	b2Joint* joint = getJointInfo("DogPileJoint").first;
	_hinge = joint && joint->GetType() == e_revoluteJoint ? static_cast<b2RevoluteJoint*>(joint) : nullptr;
	_mainBody = getBodyInfo("MainBody").first;
	_fallSpeed = -10.0f;
	_rampDuration = 10.0f;
	if ((joint && !_hinge) || !_mainBody)
		Logger::getInstance()->log("DogPile " + getName() + " has no MainBody or a DogPileJoint that is not revolute");
	return true;
}

bool DogPile::createView()
{
	DefaultWorldObject::createView();
	// An incomplete pile is never registered for updates, so it stays a plain object.
	if (!_hinge || !_mainBody)
		return true;
	EntityManager::getInstance()->add(this);
	_creakSound = createSound(SoundId::DOG_PILE_CREAK, false);
	_fallSound = createSound(SoundId::DOG_PILE_FALL, false);
	_state = State::Standing;
	_hinge->SetMotorSpeed(0.0f);
	_mainBody->SetType(b2_dynamicBody);
	return true;
}

int DogPile::getType()
{
	return ObjectType::DogPile;
}

// Needs _hinge; both callers check it first. With the default values a resting motor ramps from 0
// towards -10.
void DogPile::startFalling()
{
	_state = State::Falling;
	_hinge->EnableMotor(true);
	// From the motor's present speed, so a pile turning the other way slows first.
	_ramp = std::make_unique<TimeIncreaser>(_rampDuration, _hinge->GetMotorSpeed(), _fallSpeed);
	if (_creakSound)
		_creakSound->start();
}

void DogPile::becomeFallen()
{
	_state = State::Fallen;
	_ramp.reset();
	_mainBody->SetType(b2_staticBody);
	// The state and body type are final by now, so the callback sees a pile that already lies
	// still.
	if (onFallen)
		onFallen(this);
	if (_fallSound)
		_fallSound->start();
}

void DogPile::fixedUpdate(float step)
{
	if (!_hinge || !_mainBody)
		return;
	switch (_state)
	{
	case State::Standing:
		// The motor must be off as well, which marks a pile the player has pushed. With an upper
		// limit of 0, an angle of -0.16 starts the fall and -0.15 does not.
		if (std::fabs(_hinge->GetJointAngle() - _hinge->GetUpperLimit()) >= kTipAngle && !_hinge->IsMotorEnabled())
			startFalling();
		break;
	case State::Falling:
		if (_ramp)
		{
			_ramp->update(step);
			_hinge->SetMotorSpeed(_ramp->getValue());
		}
		if (_hinge->GetLowerLimit() >= _hinge->GetJointAngle())
			becomeFallen();
		break;
	case State::Fallen:
		break;
	}
}

void DogPile::handleQueueMessage(EntityQueueMessage* message)
{
	DefaultWorldObject::handleQueueMessage(message);
	if (!message || message->getType() != EntityMessageKind::PLAYER_DOG_PILE_CONTACT)
		return;
	// The cast gives null when the sender is not a Player, so the callback has to accept a null
	// player.
	if (onPlayerContact)
		onPlayerContact(this, dynamic_cast<Player*>(message->sender));
}

void DogPile::moveRight()
{
	if (_hinge)
		_hinge->EnableMotor(false);
}

float DogPile::getDragSpeed()
{
	if (!_mainBody)
		return 0.0f;
	const float angle = _mainBody->GetAngle();
	const b2Vec2 v = _mainBody->GetLinearVelocity();
	// Speed along the body's own x axis, without sign: at angle 0 a velocity of (3, -4) gives 3.
	return std::fabs(std::cos(angle) * v.x + std::sin(angle) * v.y);
}

ObjectState* DogPile::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	state["JointMotor"] = _hinge && _hinge->IsMotorEnabled();
	return new ObjectState(state, &getStateKey());
}

bool DogPile::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	if (!value.isObject() || !_hinge || !_mainBody)
		return true;
	if (value["State"].isInt())
	{
		switch (value["State"].asInt())
		{
		case 0:
			_state = State::Standing;
			_ramp.reset();
			_hinge->SetMotorSpeed(0.0f);
			_mainBody->SetType(b2_dynamicBody);
			break;
		case 1:
			// A pile saved mid-fall goes on falling: a new ramp from the present motor speed.
			_mainBody->SetType(b2_dynamicBody);
			startFalling();
			break;
		case 2:
			// Set directly and not through becomeFallen, so a reload repeats neither the callback
			// nor the sound.
			_state = State::Fallen;
			_ramp.reset();
			_mainBody->SetType(b2_staticBody);
			break;
		default:
			break;
		}
	}
	// Comes after the switch because startFalling enables the motor. For a standing pile the flag
	// tells whether it was already pushed: with the motor off it goes on leaning freely.
	if (value["JointMotor"].isBool())
		_hinge->EnableMotor(value["JointMotor"].asBool());
	return true;
}
