/*
 * Tips a beam by steering the motor of its revolute joint according to where the player stands. In
 * each fixedUpdate the player's position gives a target speed, a SpeedIncreaser moves the motor
 * toward it, and the beam creaks whenever it has turned far enough since the last creak. init
 * gathers the bodies, joint and measurements, and createView then resets the motor and builds the
 * ramp, so init has to come first.
 */
#include "objects/machines/BalancePile.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/helpers/SpeedIncreaser.h"
#include "app/services/Logger.h"
#include "media/sound/SoundIds.h"
#include "objects/machines/PlayerFooting.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_revolute_joint.h>

#include <algorithm>
#include <cmath>

namespace
{
float readFloat(const Json::Value& properties, const char* key, float fallback)
{
	// The object test comes first because JsonCpp does not allow a string key on other kinds of
	// value such as numbers or arrays.
	return properties.isObject() && properties[key].isNumeric() ? properties[key].asFloat() : fallback;
}

// A player this close to the pivot (along the beam) weighs on neither side.
constexpr float kPivotZone = 0.2f;

BaseWorldObject* playerOwning(b2Fixture* fixture)
{
	BodyUserData* data = BodyUserData::of(fixture->GetBody());
	auto* owner = data ? dynamic_cast<BaseWorldObject*>(data->owner) : nullptr;
	return owner && owner->getType() == ObjectType::Player ? owner : nullptr;
}
} // namespace

BalancePile::BalancePile() = default;

BalancePile::~BalancePile() = default;

bool BalancePile::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getMainBody();
	_beam = getBodyInfo("BalanceBody").first;
	b2Joint* joint = getJointInfo("JointBalancePile").first;
	// The type is checked before the cast, since treating another joint as revolute would be
	// undefined behaviour.
	_joint = joint && joint->GetType() == e_revoluteJoint ? static_cast<b2RevoluteJoint*>(joint) : nullptr;
	if (!_mainBody || !_beam || !_joint)
	{
		// A missing joint was reported by its lookup.
		if (!_mainBody || !_beam || joint)
			Logger::getInstance()->log("BalancePile " + getName() +
			                           " has no MainBody or BalanceBody, or a JointBalancePile that is not revolute");
		// A null joint is the mark of an incomplete pile. fixedUpdate tests only the joint and the
		// ramp, so whenever _joint is set both bodies must be set too.
		_joint = nullptr;
		return true;
	}
	// Must be read before createView sets the motor speed to zero. Only the size is kept, as the
	// player's side decides the sign.
	_maxSpeed = std::fabs(_joint->GetMotorSpeed());
	_previousAngle = _beam->GetAngle() * kRadiansToDegrees;
	b2Fixture* first = _beam->GetFixtureList();
	if (first && first->GetType() == b2Shape::e_polygon)
	{
		const auto* polygon = static_cast<const b2PolygonShape*>(first->GetShape());
		// Looks for the corner up and to the left of the beam's origin; if several vertices
		// qualify, the last one wins.
		for (int i = 0; i < polygon->m_count; ++i)
			if (polygon->m_vertices[i].x < 0.0f && polygon->m_vertices[i].y > 0.0f)
				_topLeft = polygon->m_vertices[i];
	}
	// Measured along the beam: with the main body at local x 0 and the corner at x -3, the lever
	// is 3 long.
	_leverLength = std::fabs(_beam->GetLocalPoint(_mainBody->GetPosition()).x - _topLeft.x);
	const Json::Value& properties = getCustomProperties();
	_creakAngle = readFloat(properties, "CreakAngleDiff", 5.0f);
	_changeRate = readFloat(properties, "JointChangeSpeed", 3.5f);
	return true;
}

bool BalancePile::createView()
{
	DefaultWorldObject::createView();
	EntityManager::getInstance()->add(this);
	// Has to exist before rampTo, which assigns through the pointer.
	_ramp = std::make_unique<SpeedIncreaser>(0.0f, 0.0f, _changeRate);
	if (_joint)
	{
		_joint->SetMotorSpeed(0.0f);
		_joint->EnableMotor(true);
	}
	rampTo(0.0f);
	return true;
}

int BalancePile::getType()
{
	return ObjectType::BalancePile;
}

void BalancePile::rampTo(float target)
{
	// Starting from the motor's present speed avoids a jump when the target changes halfway
	// through a ramp.
	const float current = _joint ? _joint->GetMotorSpeed() : 0.0f;
	*_ramp = SpeedIncreaser(current, target, _changeRate);
}

void BalancePile::levelOut()
{
	_tilt = 0;
	rampTo(0.0f);
}

BaseWorldObject* BalancePile::playerOnBeam() const
{
	BaseWorldObject* candidate = nullptr;
	for (b2ContactEdge* edge = _beam->GetContactList(); edge; edge = edge->next)
	{
		// Box2D doesn't promise which fixture of a contact belongs to the beam, so both are tried.
		b2Fixture* a = edge->contact->GetFixtureA();
		b2Fixture* b = edge->contact->GetFixtureB();
		if (BaseWorldObject* player = playerOwning(a))
			candidate = player->getFixtureByName("MainBodyFixture") == a ? player : nullptr;
		else if (BaseWorldObject* player = playerOwning(b))
			candidate = player->getFixtureByName("MainBodyFixture") == b ? player : nullptr;
	}
	return candidate;
}

void BalancePile::fixedUpdate(float dt)
{
	if (!_joint || !_ramp)
		return;
	BaseWorldObject* player = playerOnBeam();
	b2Fixture* ground = player ? PlayerFooting::groundFixtureOf(player) : nullptr;
	b2Body* playerBody = player ? player->getMainBody() : nullptr;
	// Touching the beam is not enough: the fixture the player stands on must belong to it, so
	// brushing against it from the side doesn't tip it.
	if (!player || !ground || ground->GetBody() != _beam || !playerBody)
	{
		if (_tilt != 0)
			levelOut();
	}
	else
	{
		const b2Vec2 position = playerBody->GetPosition();
		const float side = _mainBody->GetLocalPoint(position).x;
		// Taken in the beam's own frame, so it stays a distance along the beam however far it has
		// tipped.
		const float distance =
			std::fabs(_beam->GetLocalPoint(_mainBody->GetPosition()).x - _beam->GetLocalPoint(position).x);
		if (distance <= kPivotZone)
		{
			if (_tilt != 0)
				levelOut();
		}
		else if (side != 0.0f)
		{
			// A player 1.5 out on a lever of 3 gives 0.5, half the top speed. Beyond the end it
			// stays at 1, and a lever of zero length gives 1 instead of dividing by zero.
			const float reach = _leverLength > 0.0f ? std::clamp(distance / _leverLength, 0.0f, 1.0f) : 1.0f;
			_tilt = side < 0.0f ? 1 : 2;
			rampTo(side < 0.0f ? _maxSpeed * reach : -_maxSpeed * reach);
		}
	}
	const float angle = _beam->GetAngle() * kRadiansToDegrees;
	// With a threshold of 5 and the last creak at 0, a beam at 5.2 degrees creaks and the next
	// creak is due at 10.2 or back at 0.2.
	if (std::fabs(signedAngleDifference(_previousAngle, angle)) >= _creakAngle)
	{
		_previousAngle = angle;
		playSoundOnBody(_mainBody, SoundId::BALANCE_PILE_CREAK, true);
	}
	// Comes after the target is chosen, and the result goes to the motor, where the next rampTo
	// picks it up as its starting speed.
	_ramp->update(dt);
	_joint->SetMotorSpeed(_ramp->getValue());
}

ObjectState* BalancePile::save()
{
	Json::Value state(Json::objectValue);
	state["PreviousAngle"] = static_cast<double>(_previousAngle);
	return new ObjectState(state, &getStateKey());
}

bool BalancePile::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	// Later creaks are then measured from the saved angle instead of the one init read.
	if (value.isObject() && value["PreviousAngle"].isNumeric())
		_previousAngle = value["PreviousAngle"].asFloat();
	return true;
}
