/*
 * Moves a body by casting rays from the corners of its first fixture and turning the displacement
 * they allow into an impulse. update collects the ground fixtures in contact, works out the
 * velocity and calls move. move passes one displacement, in the body's own axes, through the
 * platform, slope, side and vertical steps in turn; each may change it and sets flags that later
 * steps read. Those flags also last into the next update, where they choose the stiffness and stop
 * the body at walls. Hits keep raw fixture pointers, so onFixtureDestroyed has to clear them.
 */
#include "world/movement/BodyMovementController.h"

#include "app/helpers/GeometryHelpers.h"
#include "world/physics/FallZoneHooks.h"
#include "world/contacts/ContactFixtures.h"
#include "world/contacts/OneSidePlatformInfo.h"
#include "world/objects/BaseWorldObject.h"
#include "world/properties/BodyUserData.h"
#include "world/properties/FixtureProperties.h"
#include "world/queries/Raycast2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <cmath>

namespace
{
/// The share of a carrier's velocity that a carried body takes over.
constexpr float kCarrierShare = 0.25f;

// Zero counts as positive, so a body without sideways movement is treated as moving right.
float signOf(float v)
{
	return v < 0.0f ? -1.0f : 1.0f;
}

/// The library's own filter, which decides what the probes may stand on.
b2ContactFilter& defaultFilter()
{
	static b2ContactFilter filter;
	return filter;
}
} // namespace

BodyMovementController::BodyMovementController(b2Body* body_)
	: body(body_)
{
	// Reads the ray corners from the body's first fixture. If the polygon is attached or changed
	// later, this has to be called again.
	updateJumpParameters();
	raycaster = std::make_unique<Raycast2D>(body ? body->GetWorld() : nullptr);
	startListening();
}

BodyMovementController::~BodyMovementController()
{
	stopListening();
}

// Hits and thirds outlive the step that made them, so every stored pointer to the fixture is
// dropped here before something reads it again.
void BodyMovementController::onFixtureDestroyed(b2Fixture* fixture)
{
	groundContactSet.erase(fixture);
	if (groundFixture == fixture)
		groundFixture = nullptr;
	if (ceilingFixture == fixture)
		ceilingFixture = nullptr;
	for (RaycastResult* hit : {&lastHit, &leftSlopeHit, &rightSlopeHit})
		if (hit->fixture == fixture)
			*hit = RaycastResult();
	for (ThirdHit* thirds : {groundThirds, ceilingThirds, leftThirds, rightThirds})
		for (int t = 0; t < 3; ++t)
			if (thirds[t].fixture == fixture)
				thirds[t] = ThirdHit();
}

// Box2D puts new fixtures at the head of its list, so this is the one created last; adding another
// to the body changes the result.
b2Fixture* BodyMovementController::firstFixture() const
{
	return body ? body->GetFixtureList() : nullptr;
}

int BodyMovementController::thirdOf(int i, int n)
{
	// Short edges have no thirds to speak of: all their rays count as the middle.
	if (n < 3)
		return 1;
	// With 6 rays, rays 0 and 1 give 0, 2 and 3 give 1, 4 and 5 give 2. When the count does not
	// divide by three the last rays go past 2 (ray 6 of 7 gives 3), and record ignores them.
	return i / (n / 3);
}

void BodyMovementController::clearThirds(ThirdHit* thirds)
{
	// Only the fixture is cleared; a distance means something only while its fixture is set.
	for (int t = 0; t < 3; ++t)
		thirds[t].fixture = nullptr;
}

void BodyMovementController::record(ThirdHit* thirds, int third, const RaycastResult& hit)
{
	if (third < 0 || third > 2)
		return;
	thirds[third].fixture = hit.fixture;
	thirds[third].distance = hit.distance;
}

b2Fixture* BodyMovementController::preferMiddle(const ThirdHit* thirds)
{
	// The middle comes first, so a body straddling two fixtures gets the one under its centre.
	if (thirds[1].fixture)
		return thirds[1].fixture;
	if (thirds[0].fixture)
		return thirds[0].fixture;
	return thirds[2].fixture;
}

void BodyMovementController::resetCollisions()
{
	hitAbove = hitBelow = hitLeft = hitRight = false;
	climbing = descending = slidingDown = false;
	// Saved before the angle is zeroed, because sideCollisions compares the new slope with that of
	// the last step.
	previousSlopeAngle = slopeAngle;
	slopeAngle = 0.0f;
}

void BodyMovementController::updateJumpParameters()
{
	// Constant acceleration that reaches jumpHeightMax after jumpApexTime, which must be above
	// zero. A height of 2 in 0.5 s gives gravity -16 and a full jump speed of 8; a minimum height
	// of 0.5 then needs a speed of 4.
	gravity = -(2.0f * jumpHeightMax) / (jumpApexTime * jumpApexTime);
	jumpSpeedMax = std::fabs(gravity) * jumpApexTime;
	jumpSpeedMin = std::sqrt(2.0f * std::fabs(gravity) * jumpHeightMin);
	calculateRayOrigins();
	calculateRaySpacing();
	moveDirection = 1;
	slopeNormal.SetZero();
	resetCollisions();
}

void BodyMovementController::calculateRayOrigins()
{
	b2Fixture* fixture = firstFixture();
	// Without a polygon the corners keep their earlier values.
	if (!fixture || fixture->GetType() != b2Shape::e_polygon)
		return;
	const auto* shape = static_cast<const b2PolygonShape*>(fixture->GetShape());
	// Corners move inward by two skin widths so that rays start inside the shape: with a skin of
	// 0.01, the vertex (0.5, 1) gives (0.48, 0.98).
	const float s2 = 2.0f * skinWidth;
	for (int32 i = 0; i < shape->m_count; ++i)
	{
		// Vertices are sorted by quadrant around the body's origin. One lying on an axis is
		// skipped, and of several in a quadrant the last one wins.
		const b2Vec2& v = shape->m_vertices[i];
		if (v.x < 0.0f && v.y > 0.0f)
			cornerTopLeft.Set(v.x + s2, v.y - s2);
		else if (v.x > 0.0f && v.y > 0.0f)
			cornerTopRight.Set(v.x - s2, v.y - s2);
		else if (v.x < 0.0f && v.y < 0.0f)
			cornerBottomLeft.Set(v.x + s2, v.y + s2);
		else if (v.x > 0.0f && v.y < 0.0f)
			cornerBottomRight.Set(v.x - s2, v.y + s2);
	}
}

void BodyMovementController::calculateRaySpacing()
{
	const float height = (cornerTopRight - cornerBottomRight).Length();
	const float width = (cornerTopRight - cornerTopLeft).Length();
	const float step = rayStep > 0.0f ? rayStep : 0.25f;
	// The step only sets the count; the rays are then spread from corner to corner. A height of 1
	// with a step of 0.25 gives 4 rays, 0.33 apart.
	sideRayCount = std::max(1, static_cast<int>(std::lround(height / step)));
	footRayCount = std::max(1, static_cast<int>(std::lround(width / step)));
	// One ray on an edge has no neighbour to be spaced from.
	sideRaySpacing = sideRayCount > 1 ? height / static_cast<float>(sideRayCount - 1) : 0.0f;
	footRaySpacing = footRayCount > 1 ? width / static_cast<float>(footRayCount - 1) : 0.0f;
}

void BodyMovementController::cast(RaycastResult& hit, const b2Vec2& origin, const b2Vec2& direction, float limit)
{
	// Origin and direction are in the body's axes, so "down" turns with the body.
	const b2Vec2 p1 = body->GetWorldPoint(origin);
	const b2Vec2 p2 = body->GetWorldPoint(origin + direction);
	raycaster->rayCastClosest(groundContactSet, hit, p1, p2, limit);
}

// Like cast, but tests the one given fixture and leaves groundContactSet out of it.
void BodyMovementController::castFixture(b2Fixture* fixture, RaycastResult& hit, const b2Vec2& origin,
                                         const b2Vec2& direction, float limit)
{
	const b2Vec2 p1 = body->GetWorldPoint(origin);
	const b2Vec2 p2 = body->GetWorldPoint(origin + direction);
	raycaster->rayCastFixture(fixture, hit, p1, p2, limit);
}

bool BodyMovementController::isHitAccepted(const RaycastResult& hit) const
{
	// Fall zones hide hits inside them; with none in the level every hit counts.
	if (!hit.fixture)
		return false;
	const b2Fixture* own = body ? body->GetFixtureList() : nullptr;
	if (!own)
		return true;
	return FallZoneHooks::acceptsGroundHit(b2Vec2(hit.pointX, hit.pointY), hit.fixture->GetFilterData(),
	                                  own->GetFilterData());
}

BodyMovementController::PlatformHit BodyMovementController::platformOf(const RaycastResult& hit) const
{
	PlatformHit result;
	auto* owner = dynamic_cast<BaseWorldObject*>(ContactFixtures::ownerOf(hit.fixture));
	const FixtureProperties* properties = ContactFixtures::propertiesOf(owner, hit.fixture);
	if (!properties || !properties->isOneSidePlatform)
		return result;
	// A flagged fixture outside any platform part is an ordinary fixture.
	const OneSidePlatformInfo* platform = owner->getOneSidePlatform(hit.fixture);
	if (!platform)
		return result;
	result.platform = true;
	const BodyUserData* self = BodyUserData::of(body);
	result.passing = self && platform->isPassing(self->owner);
	return result;
}

bool BodyMovementController::skipsPlatform(const RaycastResult& hit) const
{
	const PlatformHit platform = platformOf(hit);
	// A distance of zero is taken to mean that the ray began inside the platform, so the body is
	// still on its way through.
	return platform.platform && (hit.distance == 0.0f || platform.passing);
}

b2Vec2 BodyMovementController::localNormal(const RaycastResult& hit) const
{
	return body->GetLocalVector(b2Vec2(hit.normalX, hit.normalY));
}

// Gives radians from 0 for flat ground to pi for a ceiling; a normal of (0.5, 0.87) is about 30
// degrees. A zero normal counts as flat, and the clamp keeps rounding from pushing acos out of its
// domain.
float BodyMovementController::angleFromUp(const b2Vec2& normal)
{
	const float length = normal.Length();
	if (length <= 0.0f)
		return 0.0f;
	return std::acos(std::clamp(normal.y / length, -1.0f, 1.0f));
}

void BodyMovementController::update(float dt)
{
	if (!body || dt <= 0.0f)
		return;
	updateTouchingObjects();
	updateHorizontalVelocity(dt);
	wallSide = hitLeft ? -1 : 1;
	// These flags are still those of the previous move: falling along a wall drops the sideways
	// speed before the new move.
	if ((hitLeft || hitRight) && !hitBelow && velocity.y < 0.0f)
		velocity.x = 0.0f;
	move(velocity, dt);
	// A floor counts only while its squared distance is within this step's fall plus the skin:
	// right after a landing from higher than that the floor drops out of reach for a few steps,
	// until the fall speed has grown back.
	if (hitAbove || hitBelow)
	{
		// Gravity is negative, so this gives back part of what was added this step: with
		// slopeNormal.y at 0.5, the body slides under half of gravity.
		if (slidingDown)
			velocity.y -= slopeNormal.y * gravity * dt;
		else
			velocity.y = 0.0f;
	}
	// Owner flags and input last for one update and must be set again before the next.
	for (bool& flag : ownerFlags)
		flag = false;
	horizontalInput = 0.0f;
}

void BodyMovementController::updateTouchingObjects()
{
	// Rebuilt on each update. Box2D lists a contact once the enlarged bounding boxes overlap, and
	// touching is not asked for here, so ground can be found shortly before the shapes meet.
	groundContactSet.clear();
	b2Fixture* first = firstFixture();
	for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next)
	{
		b2Contact* contact = edge->contact;
		b2Fixture* fixture = contact->GetFixtureA();
		if (fixture == first)
			fixture = contact->GetFixtureB();
		const FixtureProperties* properties =
			ContactFixtures::propertiesOf(ContactFixtures::ownerOf(fixture), fixture);
		if (properties && properties->isGround)
			groundContactSet.insert(fixture);
	}
}

void BodyMovementController::updateHorizontalVelocity(float dt)
{
	const float target = horizontalInput * moveSpeed;
	// hitBelow comes from the previous move, since the new one has not run yet.
	const float k = hitBelow ? groundStiffness : airStiffness;
	// A critically damped spring: speedSmoothing is the acceleration, and the factor 2 * sqrt(k)
	// brings the speed to its target without swinging past. From rest with target 5, k 100 and dt
	// 0.01, it becomes 5 and the speed 0.05.
	speedSmoothing += (-2.0f * std::sqrt(k) * speedSmoothing + (target - velocity.x) * k) * dt;
	velocity.x += speedSmoothing * dt;
	if (std::fabs(velocity.x - target) <= 0.001f)
	{
		velocity.x = target;
		speedSmoothing = target;
	}
	// Added on the ground as well: move looks for platforms and slopes only while the displacement
	// points down.
	velocity.y += gravity * dt;
}

void BodyMovementController::pruneGroundFixtures()
{
	b2Fixture* first = firstFixture();
	if (!first)
		return;
	for (auto it = groundContactSet.begin(); it != groundContactSet.end();)
	{
		// Contacts may belong to another fixture of the body, so each is checked against the
		// filter of the first one.
		if (!defaultFilter().ShouldCollide(first, *it))
			it = groundContactSet.erase(it);
		else
			++it;
	}
}

void BodyMovementController::move(b2Vec2 velocity_, float dt)
{
	if (!body || dt <= 0.0f)
		return;
	b2Vec2 m = dt * velocity_;
	// A carrier moving at 4 m/s adds 1 m/s. Its velocity is taken at the body's position, so a
	// turning carrier counts too. The list is emptied afterwards, so carriers must be added again
	// before each move.
	for (BaseWorldObject* carrier : carriers)
		if (b2Body* carried = carrier ? carrier->getMainBody() : nullptr)
			m += (kCarrierShare * dt) * body->GetLocalVector(carried->GetLinearVelocityFromWorldPoint(body->GetPosition()));
	carriers.clear();
	pruneGroundFixtures();
	slopeNormal.SetZero();
	resetCollisions();
	// The displacement before any step changes it; sideCollisions goes back to it when a descent
	// turns into a climb.
	previousMove = m;

	probeGround(m);
	probeCeiling(m);
	if (previousMove.y < 0.0f)
	{
		followMovingPlatform(m, dt);
		// Following the platform may have turned the displacement upward, which rules out a
		// descent.
		if (m.y < 0.0f)
			descendSlope(m);
	}
	// Without sideways movement the last direction stays, so the side rays keep facing the same
	// way.
	if (m.x != 0.0f)
		moveDirection = m.x < 0.0f ? -1 : 1;
	// Sides come before the vertical step, whose rays start from the shifted m.x and which needs
	// to know whether the body is climbing.
	sideCollisions(m);
	probeSides();
	if (m.y != 0.0f)
		verticalCollisions(m);

	if (velocityWriteDisabled || body->GetType() != b2_dynamicBody)
		return;
	// Back from displacement to velocity, in world axes. Mass times the missing velocity reaches
	// it in one impulse: mass 2 going from 1 to 3 m/s takes 4. Applying it at the centre of mass
	// adds no spin.
	const b2Vec2 wanted = body->GetWorldVector((1.0f / dt) * m);
	body->SetAwake(true);
	body->ApplyLinearImpulse(body->GetMass() * (wanted - body->GetLinearVelocity()), body->GetWorldCenter(), true);
}

void BodyMovementController::probeGround(b2Vec2& m)
{
	clearThirds(groundThirds);
	// While rising, the thirds are empty but groundFixture keeps its last value.
	if (m.y > 0.0f)
		return;
	for (int i = 0; i < footRayCount; ++i)
	{
		// Rays start where the feet will be after the sideways part of the move.
		const b2Vec2 origin = cornerBottomLeft + b2Vec2(static_cast<float>(i) * footRaySpacing + m.x, 0.0f);
		cast(lastHit, origin, b2Vec2(0.0f, -1.0f), kNoLimit);
		if (!isHitAccepted(lastHit) || skipsPlatform(lastHit))
			continue;
		record(groundThirds, thirdOf(i, footRayCount), lastHit);
	}
	groundFixture = preferMiddle(groundThirds);
}

void BodyMovementController::probeCeiling(b2Vec2& m)
{
	clearThirds(ceilingThirds);
	for (int i = 0; i < footRayCount; ++i)
	{
		const b2Vec2 origin = cornerTopLeft + b2Vec2(static_cast<float>(i) * footRaySpacing + m.x, 0.0f);
		cast(lastHit, origin, b2Vec2(0.0f, 1.0f), kNoLimit);
		// One-sided platforms never count as a ceiling, whether or not the body is passing
		// through.
		if (!isHitAccepted(lastHit) || platformOf(lastHit).platform)
			continue;
		record(ceilingThirds, thirdOf(i, footRayCount), lastHit);
	}
	ceilingFixture = preferMiddle(ceilingThirds);
}

void BodyMovementController::probeSides()
{
	clearThirds(leftThirds);
	clearThirds(rightThirds);
	for (int i = 0; i < sideRayCount; ++i)
	{
		// Rays go from the bottom corner up, so third 0 is the lowest part of each side.
		const b2Vec2 up(0.0f, static_cast<float>(i) * sideRaySpacing);
		const int third = thirdOf(i, sideRayCount);
		cast(lastHit, cornerBottomLeft + up, b2Vec2(-1.0f, 0.0f), sideProbeReach);
		if (isHitAccepted(lastHit) && !skipsPlatform(lastHit))
			record(leftThirds, third, lastHit);
		cast(lastHit, cornerBottomRight + up, b2Vec2(1.0f, 0.0f), sideProbeReach);
		if (isHitAccepted(lastHit) && !skipsPlatform(lastHit))
			record(rightThirds, third, lastHit);
	}
}

void BodyMovementController::followMovingPlatform(b2Vec2& m, float dt)
{
	if (!groundFixture)
		return;
	const FixtureProperties* properties =
		ContactFixtures::propertiesOf(ContactFixtures::ownerOf(groundFixture), groundFixture);
	if (!properties || !properties->movingPlatform)
		return;
	b2Body* platform = groundFixture->GetBody();
	const b2Vec2 platformVelocity = body->GetLocalVector(platform->GetLinearVelocity());
	if (!(platformVelocity.y < 0.0f || platformVelocity.x != 0.0f))
		return;
	const float limit = std::fabs(platformVelocity.y) + skinWidth;
	for (int i = 0; i < footRayCount; ++i)
	{
		const b2Vec2 origin = cornerBottomLeft + b2Vec2(static_cast<float>(i) * footRaySpacing, 0.0f);
		castFixture(groundFixture, lastHit, origin, b2Vec2(0.0f, -1.0f), limit);
		if (!isHitAccepted(lastHit) || skipsPlatform(lastHit))
			continue;
		// Taken at the hit point, so a turning platform also carries the body by its spin. The
		// first accepted ray decides and the others are not cast.
		const b2Vec2 carried =
			body->GetLocalVector(platform->GetLinearVelocityFromWorldPoint(b2Vec2(lastHit.pointX, lastHit.pointY)));
		m.x += carried.x * dt;
		m.y += (carried.y + (lastHit.distance - skinWidth)) * dt;
		return;
	}
}

void BodyMovementController::descendSlope(b2Vec2& m)
{
	const float limit = std::fabs(m.y) + skinWidth;
	cast(leftSlopeHit, cornerBottomLeft, b2Vec2(0.0f, -1.0f), limit);
	cast(rightSlopeHit, cornerBottomRight, b2Vec2(0.0f, -1.0f), limit);
	const bool left = isHitAccepted(leftSlopeHit);
	const bool right = isHitAccepted(rightSlopeHit);
	// Only one corner over ground can mean that the body hangs on a steep slope; with both corners
	// supported it does not slide.
	if (left != right)
	{
		const RaycastResult& hit = left ? leftSlopeHit : rightSlopeHit;
		if (!skipsPlatform(hit))
			slideDownMaxSlope(hit, m);
	}
	if (slidingDown)
		return;

	const float dir = signOf(m.x);
	// The trailing corner is used, as it is the last to leave the ground above when walking
	// downhill.
	cast(lastHit, dir < 0.0f ? cornerBottomRight : cornerBottomLeft, b2Vec2(0.0f, -1.0f), kNoLimit);
	if (!isHitAccepted(lastHit) || skipsPlatform(lastHit))
		return;
	const b2Vec2 n = localNormal(lastHit);
	const float a = angleFromUp(n);
	// Going downhill, the normal leans the way the body moves: (0.5, 0.87) is a descent to the
	// right and not to the left.
	if (a == 0.0f || a * kRadiansToDegrees > maxSlopeAngle || signOf(n.x) != dir)
		return;
	// Compares the slope's drop over this move with a quarter of the gap. At 45 degrees with m.x
	// 0.1 and skin 0.01, a gap of 0.2 (0.04) is followed, while a gap of 0.6 (0.14) is too far
	// below.
	if (std::tan(a) * std::fabs(m.x) < 0.25f * lastHit.distance - skinWidth)
		return;
	const float d = std::fabs(m.x);
	m.x = std::cos(a) * d * signOf(m.x);
	m.y -= std::sin(a) * d;
	slopeAngle = a;
	descending = true;
	hitBelow = true;
}

void BodyMovementController::slideDownMaxSlope(const RaycastResult& hit, b2Vec2& m)
{
	const b2Vec2 n = localNormal(hit);
	const float a = angleFromUp(n);
	if (a * kRadiansToDegrees <= maxSlopeAngle)
		return;
	// The normal's x points the slide downhill. At 60 degrees, with a fall of 0.3 and the ground
	// 0.1 away, 0.2 / 1.73 * 0.87 gives about 0.1 sideways.
	m.x = n.x * std::fabs(std::fabs(m.y) - hit.distance) / std::tan(a);
	slopeNormal = n;
	slopeAngle = a;
	slidingDown = true;
}

void BodyMovementController::climbSlope(b2Vec2& m, float angle, const b2Vec2& normal)
{
	const float d = std::fabs(m.x);
	const float y = std::sin(angle) * d;
	// The body already rises faster than the slope would lift it, as in a jump, so the jump is
	// left alone.
	if (y < m.y)
		return;
	// The walking distance is laid along the slope, so its length is kept: 0.1 at 30 degrees
	// becomes 0.087 across and 0.05 up.
	m.y = y;
	m.x = std::cos(angle) * d * signOf(m.x);
	hitBelow = true;
	climbing = true;
	slopeAngle = angle;
	slopeNormal = normal;
}

void BodyMovementController::sideCollisions(b2Vec2& m)
{
	const float dir = static_cast<float>(moveDirection);
	// A body that barely moves still gets some reach, so a wall it leans on can be found.
	float limit = std::fabs(m.x) < skinWidth ? moveSpeed * skinWidth : std::fabs(m.x) + skinWidth;
	const b2Vec2& corner = dir < 0.0f ? cornerBottomLeft : cornerBottomRight;
	bool anyHit = false;
	for (int i = 0; i < sideRayCount; ++i)
	{
		cast(lastHit, corner + b2Vec2(0.0f, static_cast<float>(i) * sideRaySpacing), b2Vec2(dir, 0.0f), limit);
		if (!isHitAccepted(lastHit) || platformOf(lastHit).platform || lastHit.distance == 0.0f)
			continue;
		anyHit = true;
		const b2Vec2 n = localNormal(lastHit);
		const float a = angleFromUp(n);
		const float degrees = a * kRadiansToDegrees;
		// Only the lowest ray can start a climb.
		if (i == 0 && degrees <= maxSlopeAngle)
		{
			if (descending)
			{
				// The body reached the foot of a rising slope while going down, so the changes
				// made by descendSlope are undone first.
				descending = false;
				m = previousMove;
			}
			// Starting up a new slope: close the gap first so the climb starts at its foot.
			float gap = 0.0f;
			if (std::fabs(signedAngleDifference(degrees, previousSlopeAngle * kRadiansToDegrees)) < 1.5f &&
			    horizontalInput != 0.0f)
			{
				gap = lastHit.distance - skinWidth;
				m.x -= gap * dir;
			}
			climbSlope(m, a, n);
			if (horizontalInput != 0.0f)
				m.x += gap * dir;
		}
		if (!(climbing && degrees <= maxSlopeAngle))
		{
			hitLeft = dir < 0.0f;
			hitRight = dir > 0.0f;
			// Within this move hitBelow can so far come only from descending or climbing, as
			// verticalCollisions runs later; on flat ground the speed is cleared too. This changes
			// the stored velocity, not the current displacement.
			if (!hitBelow)
				velocity.x = 0.0f;
			// Higher rays now count only if they hit something nearer.
			limit = lastHit.distance;
			if (climbing)
				m.y = std::tan(slopeAngle) * std::fabs(m.x);
		}
	}
	if (anyHit || descending || climbing)
		return;
	cast(lastHit, corner, b2Vec2(0.0f, -1.0f), std::fabs(m.y) + skinWidth);
	if (!isHitAccepted(lastHit) || skipsPlatform(lastHit))
		return;
	const b2Vec2 n = localNormal(lastHit);
	// Ground rising ahead has a normal that leans back against the movement: walking right onto
	// (-0.5, 0.87) climbs.
	if (signOf(n.x) != dir)
		climbSlope(m, angleFromUp(n), n);
}

void BodyMovementController::verticalCollisions(b2Vec2& m)
{
	const float dir = signOf(m.y);
	float limit = std::fabs(m.y) + skinWidth;
	const b2Vec2& corner = dir < 0.0f ? cornerBottomLeft : cornerTopLeft;
	for (int i = 0; i < footRayCount; ++i)
	{
		cast(lastHit, corner + b2Vec2(static_cast<float>(i) * footRaySpacing + m.x, 0.0f), b2Vec2(0.0f, dir), limit);
		if (!isHitAccepted(lastHit))
			continue;
		const PlatformHit platform = platformOf(lastHit);
		// A one-sided platform stops only a falling body that is neither inside it nor passing
		// through.
		if (platform.platform && (dir > 0.0f || lastHit.distance == 0.0f || platform.passing))
			continue;
		// At most a quarter of the remaining gap is closed per step, and small rests count as
		// none. With a skin of 0.01, a distance of 0.41 allows 0.1, while 0.14 gives 0.0325 and so
		// 0.
		float gap = std::fabs(lastHit.distance - skinWidth) * 0.25f;
		if (gap < 0.035f)
			gap = 0.0f;
		m.y = dir * std::min(std::fabs(m.y), gap);
		limit = lastHit.distance;
		// Height and sideways movement must stay in the slope's proportion, or the body would
		// leave its surface.
		if (climbing)
			m.x = m.y / std::tan(slopeAngle) * signOf(m.x);
		hitBelow = dir < 0.0f;
		hitAbove = dir > 0.0f;
		groundFixture = lastHit.fixture;
	}
	if (!climbing)
		return;
	const float dx = signOf(m.x);
	// Cast from the height the climb will reach, to see whether the slope changes there. If it
	// does, the move ends at the bend and the new angle is stored.
	const b2Vec2 origin = (dx < 0.0f ? cornerBottomLeft : cornerBottomRight) + b2Vec2(0.0f, m.y);
	cast(lastHit, origin, b2Vec2(dx, 0.0f), std::fabs(m.x) + skinWidth);
	if (!isHitAccepted(lastHit))
		return;
	const b2Vec2 n = localNormal(lastHit);
	const float a = angleFromUp(n);
	if (a != slopeAngle)
	{
		m.x = (lastHit.distance - skinWidth) * dx;
		slopeAngle = a;
		slopeNormal = n;
	}
}

void BodyMovementController::probeSide(b2Fixture* fixture, int side, RaycastResult& hit, int& third)
{
	const float dir = side == 1 ? -1.0f : 1.0f;
	// When nothing is hit the caller gets a null fixture, kNoLimit as distance and third 0.
	hit = RaycastResult();
	hit.distance = kNoLimit;
	third = 0;
	if (!fixture || !body)
		return;
	const b2Vec2& corner = dir < 0.0f ? cornerBottomLeft : cornerBottomRight;
	for (int i = 0; i < sideRayCount; ++i)
	{
		castFixture(fixture, lastHit, corner + b2Vec2(0.0f, static_cast<float>(i) * sideRaySpacing),
		            b2Vec2(dir, 0.0f), kNoLimit);
		if (!lastHit.fixture)
			continue;
		const int t = thirdOf(i, sideRayCount);
		// The highest third wins, and distance decides only within a third: a hit at 0.5 in third
		// 2 beats one at 0.1 in third 0.
		if (t > third || (t == third && lastHit.distance < hit.distance))
		{
			hit = lastHit;
			third = t;
		}
	}
}
