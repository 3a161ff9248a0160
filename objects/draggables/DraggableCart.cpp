/*
 * Rolls a cart on two motorised wheel joints and stops it before it is driven into ground. Each
 * fixedUpdate gathers the ground fixtures near the cart, casts short probes left, right and down
 * from the frame, and stores what they hit. The move methods read those results to choose the
 * wheel speed, and a drag towards a blocked side is released. holdDrag switches the motors on and
 * has to accompany a move, since moving only sets their speed. An incomplete cart is never
 * registered for updates.
 */
#include "objects/draggables/DraggableCart.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "objects/draggables/CartDamageInfo.h"
#include "world/contacts/ContactFixtures.h"
#include "world/entities/EntityManager.h"
#include "world/objects/ObjectType.h"
#include "world/properties/FixtureProperties.h"
#include "world/queries/Raycast2D.h"
#include "world/queries/RaycastResult.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include <cmath>

namespace
{
constexpr float kBlockFraction = 0.3f;

const FixtureProperties* propertiesOf(b2Fixture* fixture)
{
	return ContactFixtures::propertiesOf(ContactFixtures::ownerOf(fixture), fixture);
}

/// Degrees brought into [0, 360).
float wrapDegrees(float degrees)
{
	// fmod keeps the sign of its input: 750 gives 30, while -30 stays -30 and becomes 330 here.
	float wrapped = std::fmod(degrees, 360.0f);
	return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}
} // namespace

DraggableCart::DraggableCart() = default;

DraggableCart::~DraggableCart() = default;

bool DraggableCart::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getMainBody();
	_frame = getBodyInfo("DraggableBody").first;
	_leftWheel = getBodyByName("LeftWheelBody");
	_rightWheel = getBodyByName("RightWheelBody");
	_leftJoint = getJointByName<b2RevoluteJoint>("LeftJoint");
	_rightJoint = getJointByName<b2RevoluteJoint>("RightJoint");
	_draggableFixture = getFixtureByName("DraggableFixture");
	if (!isComplete())
	{
		// A missing wheel or joint was reported by name; this covers the rest.
		if (_leftWheel && _rightWheel && _leftJoint && _rightJoint)
			Logger::getInstance()->log("DraggableCart " + getName() +
			                           " has no main or DraggableBody body, or a wheel joint that is not revolute");
		return true;
	}
	// Only the size is kept, because moveLeft and moveRight supply the sign.
	_wheelSpeed = std::fabs(_leftJoint->GetMotorSpeed());
	return true;
}

bool DraggableCart::isComplete() const
{
	// The joint types are read last, after the null checks. Everything that touches a joint relies
	// on this test.
	return _mainBody && _frame && _leftWheel && _rightWheel && _leftJoint && _rightJoint &&
	       _leftJoint->GetType() == e_revoluteJoint && _rightJoint->GetType() == e_revoluteJoint;
}

bool DraggableCart::createView()
{
	DefaultWorldObject::createView();
	if (!isComplete())
		return true;
	_ray = std::make_unique<Raycast2D>(_mainBody->GetWorld());
	_hit = std::make_unique<RaycastResult>();
	_dragSound = createSound(SoundId::DRAGGABLE_CART_DRAG_GROUND, false);
	// The corners are in the frame's own coordinates, in the order lower left, upper left, upper
	// right, lower right. With vertices at (±1, ±0.5) and an inset of 0.1, the probes start at
	// (-0.9, 0), (0.9, 0) and (0, -0.4).
	cornersOf(_frame->GetFixtureList(), _inset, _corners);
	_probes[0] = 0.5f * (_corners[0] + _corners[1]);
	_probes[1] = 0.5f * (_corners[2] + _corners[3]);
	_probes[2] = 0.5f * (_corners[3] + _corners[0]);
	EntityManager::getInstance()->add(this);
	return true;
}

void DraggableCart::cornersOf(const b2Fixture* fixture, float d, b2Vec2 corners[4])
{
	// For a shape that is not a polygon the corners stay at zero, so the probes start from the
	// frame's origin.
	for (int i = 0; i < 4; ++i)
		corners[i].SetZero();
	if (!fixture || fixture->GetType() != b2Shape::e_polygon)
		return;
	const auto* polygon = static_cast<const b2PolygonShape*>(fixture->GetShape());
	for (int i = 0; i < polygon->m_count; ++i)
	{
		const b2Vec2& v = polygon->m_vertices[i];
		// The signs of a vertex pick its corner and the inset pulls it inwards. A vertex on an
		// axis is skipped, and of two in one quadrant the later one counts.
		if (v.x < 0.0f && v.y < 0.0f)
			corners[0].Set(v.x + d, v.y + d);
		else if (v.x < 0.0f && v.y > 0.0f)
			corners[1].Set(v.x + d, v.y - d);
		else if (v.x > 0.0f && v.y > 0.0f)
			corners[2].Set(v.x - d, v.y - d);
		else if (v.x > 0.0f && v.y < 0.0f)
			corners[3].Set(v.x - d, v.y + d);
	}
}

int DraggableCart::getType()
{
	return ObjectType::DraggableCart;
}

void DraggableCart::collectGround()
{
	_ground.clear();
	for (b2Body* body : {_frame, _leftWheel, _rightWheel})
	{
		// Box2D lists a contact as soon as the bounding boxes overlap, so ground just ahead of the
		// cart is found before it touches.
		for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next)
		{
			b2Contact* contact = edge->contact;
			// The cart's own fixture may be on either side of the contact.
			b2Fixture* other = contact->GetFixtureA()->GetBody() == body ? contact->GetFixtureB() : contact->GetFixtureA();
			if (other->GetBody() == body)
				continue;
			const FixtureProperties* properties = propertiesOf(other);
			if (properties && properties->isGround)
				_ground.insert(other);
		}
	}
}

b2Fixture* DraggableCart::probe(const b2Vec2& from, const b2Vec2& direction, bool limited)
{
	*_hit = RaycastResult();
	// Cleared above first, so a miss cannot leave the fixture of an earlier probe in the result.
	if (_ground.empty())
		return nullptr;
	// Both ends are turned with the frame, so on a slope the probes run along the cart and not
	// along the horizon.
	const b2Vec2 start = _frame->GetWorldPoint(from);
	const b2Vec2 end = _frame->GetWorldPoint(from + direction);
	_ray->rayCastClosest(_ground, *_hit, start, end, Raycast2D::kNoLimit);
	if (!_hit->fixture)
		return nullptr;
	// The probe is one metre long, so the distance is the fraction.
	if (limited && _hit->distance > kBlockFraction)
		return nullptr;
	return _hit->fixture;
}

void DraggableCart::fixedUpdate(float /*step*/)
{
	if (!isComplete() || !_ray)
		return;
	// Has to come before the probes, which search only this set.
	collectGround();

	_blockLeft = probe(_probes[0], b2Vec2(-1.0f, 0.0f), true);
	// Only a drag towards the obstacle is released, so the cart can still be pulled away from it.
	if (_moving && _blockLeft && _direction == 1)
		releaseDrag();
	_blockRight = probe(_probes[1], b2Vec2(1.0f, 0.0f), true);
	if (_moving && _blockRight && _direction == 2)
		releaseDrag();

	_below = probe(_probes[2], b2Vec2(0.0f, -1.0f), false);
	const FixtureProperties* belowProperties = _below ? propertiesOf(_below) : nullptr;
	if (belowProperties && belowProperties->movingPlatform && _frame->GetType() != b2_staticBody)
	{
		// Its own rolling speed along the frame, the lift's speed across it.
		const b2Vec2 xAxis = _frame->GetWorldVector(b2Vec2(1.0f, 0.0f));
		const b2Vec2 yAxis = _frame->GetWorldVector(b2Vec2(0.0f, 1.0f));
		const b2Vec2 own = _frame->GetLinearVelocity();
		const b2Vec2 platform = _below->GetBody()->GetLinearVelocity();
		// On a level frame, its own (2, 0.5) over a lift moving at (0, 1) becomes (2, 1).
		const b2Vec2 velocity = b2Dot(own, xAxis) * xAxis + b2Dot(platform, yAxis) * yAxis;
		_frame->SetLinearVelocity(velocity);
	}

	creak(_rightWheel, _rightCreakAngle, _rightCreakStep);
	creak(_leftWheel, _leftCreakAngle, _leftCreakStep);

	// Also switches off motors that were enabled from the start, so a cart nobody holds rolls
	// freely. Testing one joint is enough, as both are switched together.
	if (_hold == 0 && _leftJoint->IsMotorEnabled())
	{
		_leftJoint->EnableMotor(false);
		_rightJoint->EnableMotor(false);
	}
}

void DraggableCart::creak(b2Body* wheel, float& lastAngle, float creakStep)
{
	const float angle = wheel->GetAngle() * kRadiansToDegrees;
	// The shorter way round the circle: from 350 to 10 the plain difference is 340, which becomes
	// 20. The result never exceeds 180, so a larger step would never creak.
	float distance = std::fabs(wrapDegrees(angle) - wrapDegrees(lastAngle));
	if (distance > 180.0f)
		distance = 360.0f - distance;
	if (distance < creakStep)
		return;
	playSoundOnBody(_mainBody, SoundId::DRAGGABLE_CART_WHEEL_CREAK, true);
	// Stored only when it creaks, so small turns add up over many steps until they reach the step
	// angle.
	lastAngle = angle;
}

DamageInfo* DraggableCart::getDamageInfo(DamageItem*)
{
	auto* info = new CartDamageInfo();
	// A slow cart still returns an info, with zero damage, so callers get an object in both cases.
	info->damage = _mainBody && _mainBody->GetLinearVelocity().Length() >= 3.0f ? 1.0f : 0.0f;
	return info;
}

bool DraggableCart::canGrab(b2Fixture* fixture)
{
	return fixture && _frame && fixture->GetBody() == _frame && draggable;
}

void DraggableCart::onGrabbed()
{
	if (!_frame || _frame->GetType() == b2_staticBody)
		return;
	// Grabbing takes 30 percent off the frame's speed: 2 becomes 1.4.
	const b2Vec2 v = 0.7f * _frame->GetLinearVelocity();
	_frame->SetLinearVelocity(v);
}

void DraggableCart::setMotorSpeeds(float speed)
{
	if (!isComplete())
		return;
	_leftJoint->SetMotorSpeed(speed);
	_rightJoint->SetMotorSpeed(speed);
}

void DraggableCart::move(int direction, bool blocked, float speed)
{
	// The sound starts on the first call of a drag only; _moving stays set until releaseDrag.
	if (!_moving && _dragSound)
		_dragSound->start();
	_direction = direction;
	_moving = true;
	// When blocked, speed zero makes enabled motors brake the wheels instead of pushing on.
	setMotorSpeeds(blocked ? 0.0f : speed);
}

void DraggableCart::moveLeft()
{
	// Positive motor speed turns counterclockwise in Box2D, which rolls a wheel to the left;
	// moveRight passes the negative.
	move(1, _blockLeft != nullptr, _wheelSpeed);
}

void DraggableCart::moveRight()
{
	move(2, _blockRight != nullptr, -_wheelSpeed);
}

void DraggableCart::holdDrag()
{
	_hold = 1;
	if (!isComplete())
		return;
	_leftJoint->EnableMotor(true);
	_rightJoint->EnableMotor(true);
}

void DraggableCart::releaseDrag()
{
	// Also called from fixedUpdate at an obstacle, so the player's own release may follow on a
	// drag that has already ended.
	_hold = 0;
	_moving = false;
	if (_dragSound)
		_dragSound->stop();
	if (!isComplete())
		return;
	_leftJoint->EnableMotor(false);
	_rightJoint->EnableMotor(false);
}

float DraggableCart::getDragSpeed()
{
	if (!_frame)
		return 0.0f;
	const b2Vec2 xAxis = _frame->GetWorldVector(b2Vec2(1.0f, 0.0f));
	return std::fabs(b2Dot(_frame->GetLinearVelocity(), xAxis));
}
