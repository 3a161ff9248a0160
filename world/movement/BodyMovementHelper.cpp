/*
 * Keeps a walking body's velocity in the body's own axes and imposes it on the physics body once
 * per step. Contact events fill a record of touch points per fixture; the ground test reads the
 * angles of the outermost points, and the velocity step combines its answer with the pending
 * requests. Contacts therefore have to be reported before the step that should feel them. The
 * separate impulse calls push once and leave the stored velocity alone, while two free functions
 * place points on a circle about the world's gravity point.
 */
#include "world/movement/BodyMovementHelper.h"

#include "world/movement/GroundContactInfo.h"
#include "content/format/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cmath>

namespace
{
constexpr float kDegToRad = 0.017453292f;

/// Sets the body's velocity to a world velocity with one impulse at its centre of mass.
void driveVelocity(b2Body* body, const b2Vec2& wanted)
{
	if (!body || body->GetType() != b2_dynamicBody)
		return;
	// An impulse is mass times velocity change: mass 2 going from 3 to 5 m/s takes 4. Applied at
	// the centre of mass, it adds no spin.
	const b2Vec2 change = wanted - body->GetLinearVelocity();
	body->ApplyLinearImpulse(body->GetMass() * change, body->GetWorldCenter(), true);
}
} // namespace

BodyMovementHelper::BodyMovementHelper(b2Body* body_, b2Fixture* contactFixture_)
	: body(body_)
	, contactBody(contactFixture_ ? contactFixture_->GetBody() : nullptr)
	, contactFixture(contactFixture_)
{
	startListening();
}

BodyMovementHelper::~BodyMovementHelper()
{
	stopListening();
}

void BodyMovementHelper::onFixtureDestroyed(b2Fixture* fixture)
{
	touchingFixtures.erase(fixture);
	contactPoints.erase(fixture);
	if (fixture == contactFixture)
	{
		// Our own fixture went: nothing is touched through it any more.
		contactFixture = nullptr;
		touchingFixtures.clear();
		contactPoints.clear();
	}
}

bool BodyMovementHelper::extremePoints(b2Vec2& first, b2Vec2& last) const
{
	bool any = false;
	for (const auto& entry : contactPoints)
	{
		for (const b2Vec2& p : entry.second)
		{
			if (!any || p.x < first.x)
				first = p;
			if (!any || p.x > last.x)
				last = p;
			any = true;
		}
	}
	return any;
}

float BodyMovementHelper::getFirstContactAngle()
{
	b2Vec2 first, last;
	return extremePoints(first, last) ? std::atan2(first.x, first.y) : 0.0f;
}

float BodyMovementHelper::getLastContactAngle()
{
	b2Vec2 first, last;
	return extremePoints(first, last) ? std::atan2(last.x, last.y) : 0.0f;
}

bool BodyMovementHelper::isGrounded()
{
	const float a = getFirstContactAngle();
	const float b = getLastContactAngle();
	const bool touching = !touchingFixtures.empty();
	// Different angles need at least two points, and then any touch counts as ground. A single
	// point gives equal angles and goes on to the wall test; no points give 0 twice, which neither
	// side rejects.
	if (a != b)
		return touching;
	const float limit = floorAngle * kDegToRad;
	switch (direction)
	{
	case 1:
		// With the limit at 135 degrees, a point at (-0.5, 0) lies at -90 and is a wall when
		// moving left; (-0.2, -0.5) lies at about -158 and is floor.
		return (a < 0.0f && std::fabs(a) < limit) ? false : touching;
	case 2:
		return (a > 0.0f && std::fabs(a) < limit) ? false : touching;
	default:
		return false;
	}
}

void BodyMovementHelper::updateVelocity(float dt)
{
	grounded = isGrounded();
	if (grounded)
	{
		// Zeroed on the ground so that fall speed builds up only in the air.
		velocity.y = 0.0f;
		if (jumpRequested)
			velocity.y = jumpSpeed;
	}
	const float gravityScale = body ? body->GetGravityScale() : 1.0f;
	velocity.y -= fallAcceleration * dt * gravityScale;

	float target = 0.0f;
	if (moveRequested)
		target = direction == 2 ? moveSpeed : (direction == 1 ? -moveSpeed : 0.0f);
	const float k = grounded ? groundStiffness : airStiffness;
	const float x0 = velocity.x;
	speedSmoothing += (-2.0f * speedSmoothing * std::sqrt(k) + (x0 - target) * k) * dt;
	// Built from the target, not from the old speed: from rest on the ground with target 9.5 and a
	// step of 1/60, the first result is already about 9.4997.
	float x1 = target + speedSmoothing * dt;
	// The snap hands the speed itself (not zero) to the smoothing state, so the next step
	// overshoots by about one step of it (9.5 gives 9.66) before it settles again.
	if (std::fabs(x1 - x0) <= 0.001f)
	{
		x1 = x0;
		speedSmoothing = x0;
	}
	velocity.x = x1;

	if (body)
		driveVelocity(body, body->GetWorldVector(velocity));
	moveRequested = false;
	jumpRequested = false;
}

void BodyMovementHelper::onBeginContact(const GroundContactInfo& info)
{
	if (!contactFixture || info.fixture != contactFixture || !info.otherFixture || !body)
		return;
	touchingFixtures.insert(info.otherFixture);
	std::vector<b2Vec2>& points = contactPoints[info.otherFixture];
	points.clear();
	// Body axes keep the recorded angles meaningful while the body turns.
	const b2Transform& xf = body->GetTransform();
	for (const b2Vec2& p : info.points)
		points.push_back(b2MulT(xf.q, p - xf.p));
}

void BodyMovementHelper::onEndContact(const GroundContactInfo& info)
{
	if (!contactFixture || info.fixture != contactFixture)
		return;
	touchingFixtures.erase(info.otherFixture);
	contactPoints.erase(info.otherFixture);
}

void BodyMovementHelper::applyContactImpulse()
{
	if (!body || !contactBody)
		return;
	const float d = direction == 2 ? -1.0f : 1.0f;
	const float tx = -moveSpeed * d;
	const b2Vec2 lv = body->GetLocalVector(body->GetLinearVelocity());
	b2Vec2 change(tx - lv.x, 0.0f);
	if (!touchingFixtures.empty())
	{
		const b2Vec2 lo = body->GetLocalVector((*touchingFixtures.begin())->GetBody()->GetLinearVelocity());
		// The target is relative to the touched body: moving right at 9.5 on something going right
		// at 1 aims for 10.5.
		change.Set(tx + lo.x - lv.x, lo.y - lv.y);
	}
	const b2Vec2 impulse = body->GetWorldVector(body->GetMass() * change);
	contactBody->ApplyLinearImpulse(impulse, body->GetWorldCenter(), true);
}

void BodyMovementHelper::applyVelocityImpulse(float vx, float vy)
{
	if (!body)
		return;
	const b2Vec2 t = body->GetLocalVector(b2Vec2(vx, vy));
	const b2Vec2 lv = body->GetLocalVector(body->GetLinearVelocity());
	const float m = body->GetMass();
	const b2Vec2 local(((t.x - lv.x) * m + lv.x) * 10.0f, (t.y - lv.y) * m * 10.0f);
	body->ApplyLinearImpulse(body->GetWorldVector(local), body->GetPosition(), true);
}

b2Vec2 rotateAroundGravityPoint(b2Body* body, float degrees)
{
	const PhysicsWorld* world = PhysicsWorld::of(body);
	if (!world)
		return body ? body->GetWorldCenter() : b2Vec2_zero;
	const b2Vec2 g = world->getGravity();
	const b2Vec2 c = body->GetWorldCenter();
	// The half turn is 3.14 here, not pi: bombs land where they always have.
	const float phi = std::atan2(g.y - c.y, g.x - c.x) + 3.14f - degrees * kDegToRad;
	const float r = (c - g).Length();
	return g + r * b2Vec2(std::cos(phi), std::sin(phi));
}

b2Vec2 pointAroundGravityPoint(b2Body* body, float degrees)
{
	const PhysicsWorld* world = PhysicsWorld::of(body);
	if (!world)
		return body ? body->GetWorldCenter() : b2Vec2_zero;
	const b2Vec2 g = world->getGravity();
	// Measured from world up, whatever the body's own bearing; positive degrees run
	// counter-clockwise, so 90 lands on the left.
	const float phi = (degrees + 90.0f) * kDegToRad;
	const float r = (body->GetWorldCenter() - g).Length();
	return g + r * b2Vec2(std::cos(phi), std::sin(phi));
}
