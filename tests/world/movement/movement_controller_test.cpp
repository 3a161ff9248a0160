/*
 * Tests the movement controller on real Box2D bodies, from single probes to long walks over a
 * floor, a slope and a round planet. The small tests put a fixture straight into groundContactSet
 * and call a probe or move once. The long ones alternate update, which sets the body's velocity,
 * with a level step, which moves the body and finds contacts. Input is used up by one update, so
 * walking loops set it again each turn. Scenery is completed with done after its last fixture and
 * before any step.
 */
#include "../ContactTestSupport.h"

#include "world/movement/SurfaceInfo.h"
#include "world/contacts/OneSidePlatformObjectContactManager.h"
#include "world/contacts/OneSidePlatformInfo.h"
#include "world/movement/BodyMovementController.h"
#include "world/movement/BodyMovementHelper.h"
#include "world/movement/GroundContactInfo.h"
#include "world/movement/SurfaceInfoContent.h"
#include "world/physics/PhysicsHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace contacttest;

namespace
{
// Time of one step. The controller writes velocities, so multiplying one by this gives the
// distance meant for the step.
constexpr float kDt = 1.0f / 60.0f;

Flags ground(const std::string& surface = "NONE")
{
	Flags f;
	f.ground = true;
	f.surface = surface;
	return f;
}

/// A character body of the given half size, walked by its controller; the world's gravity
/// keeps it pressed on what it stands on.
struct Walker
{
	Thing owner{47};
	b2Body* body;
	// Declared last, so it is destroyed before the owner of the body it works on.
	std::unique_ptr<BodyMovementController> controller;

	Walker(b2World* world, b2Vec2 position, float hw = 0.5f, float hh = 1.0f)
	{
		body = makeBody(world, b2_dynamicBody, position);
		addBoxFixture(body, hw, hh, b2Vec2(0.0f, 0.0f));
		// Contacts must not tip the box over; the planet test turns it explicitly instead.
		body->SetFixedRotation(true);
		// Box2D stops simulating a resting body once it sleeps, and a standing walker has to stay
		// in the simulation.
		body->SetSleepingAllowed(false);
		setGroup(body);
		owner.own(body, true);
		owner.init();
		// Built after the fixture is added, because the controller takes its ray corners from the
		// body's shape.
		controller = std::make_unique<BodyMovementController>(body);
	}
};

/// A static piece of scenery, ground unless told otherwise.
struct Scenery
{
	Thing owner;
	b2Body* body;
	// The body sits at the origin, so the centres and points given to the methods below are world
	// coordinates.
	explicit Scenery(b2World* world) { body = makeBody(world, b2_staticBody, b2Vec2(0.0f, 0.0f)); }
	b2Fixture* box(float hw, float hh, b2Vec2 center, const Flags& flags = ground())
	{
		b2Fixture* f = addBoxFixture(body, hw, hh, center);
		owner.ownFixture(f, "Ground", 0, flags);
		return f;
	}
	// Box2D builds the convex hull of the points, so they must outline a convex shape with no more
	// than b2_maxPolygonVertices corners.
	b2Fixture* polygon(std::vector<b2Vec2> points, const Flags& flags = ground())
	{
		b2PolygonShape shape;
		shape.Set(points.data(), static_cast<int32>(points.size()));
		b2Fixture* f = body->CreateFixture(&shape, 0.0f);
		owner.ownFixture(f, "Ground", 0, flags);
		return f;
	}
	b2Fixture* circle(float radius, const Flags& flags = ground())
	{
		b2CircleShape shape;
		shape.m_radius = radius;
		b2Fixture* f = body->CreateFixture(&shape, 0.0f);
		owner.ownFixture(f, "Ground", 0, flags);
		return f;
	}
	// Call once, after the last fixture: the owner is initialised with the fixtures registered so
	// far.
	void done()
	{
		owner.ownBody(body, false);
		setGroup(body);
		owner.init();
	}
};
} // namespace

TEST(MovementController, JumpArcFromTheParameterRecord)
{
	struct Case
	{
		float record[6];
		float gravity, speedMax, speedMin;
	};
	// The results follow from heights and apex time. In the first case gravity is -2 * 2.0 / 0.4^2
	// = -25, the full jump speed is 25 * 0.4 = 10 and the low one sqrt(2 * 25 * 1.0) = sqrt(50).
	// The third case doubles the heights and time of the second: gravity halves, while both speeds
	// stay the same.
	const Case cases[] = {
		{{1.0f, 2.0f, 0.4f, 50.1f, 1000.1f, 60.0f}, -25.0f, 10.0f, std::sqrt(50.0f)},
		{{1.8f, 2.0f, 0.4f, 50.1f, 1000.1f, 60.0f}, -25.0f, 10.0f, std::sqrt(90.0f)},
		{{3.6f, 4.0f, 0.8f, 100.2f, 2000.2f, 60.0f}, -12.5f, 10.0f, std::sqrt(90.0f)},
	};
	auto world = worldtest::makeWorld();
	b2Body* body = worldtest::makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
	for (const Case& c : cases)
	{
		BodyMovementController controller(body);
		// The order must match the columns of the record above, since values are copied by index.
		float* record[6] = {&controller.jumpHeightMin, &controller.jumpHeightMax, &controller.jumpApexTime,
		                    &controller.airStiffness,  &controller.groundStiffness, &controller.recordSlopeAngle};
		for (int i = 0; i < 6; ++i)
			*record[i] = c.record[i];
		// The fields were changed after construction, so the derived speeds and gravity have to be
		// computed again.
		controller.updateJumpParameters();
		EXPECT_FLOAT_EQ(controller.gravity, c.gravity);
		EXPECT_FLOAT_EQ(controller.jumpSpeedMax, c.speedMax);
		EXPECT_NEAR(controller.jumpSpeedMin, c.speedMin, 1e-4f);
	}
}

TEST(MovementController, RayGeometryAndThirds)
{
	auto world = worldtest::makeWorld();
	// Corner origins 1.0 apart across and 2.5 apart up.
	b2Body* body = makeBody(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
	// The ray corners lie 0.03 inside the box: 0.53 and 1.28 become 0.5 and 1.25.
	addBoxFixture(body, 0.53f, 1.28f, b2Vec2(0.0f, 0.0f));
	BodyMovementController controller(body);
	EXPECT_NEAR(controller.cornerTopLeft.x, -0.5f, 1e-5f);
	EXPECT_NEAR(controller.cornerBottomRight.y, -1.25f, 1e-5f);
	EXPECT_EQ(controller.sideRayCount, 10);
	EXPECT_EQ(controller.footRayCount, 4);
	// Ten rays have nine gaps between them, hence 2.5 / 9.
	EXPECT_NEAR(controller.sideRaySpacing, 2.5f / 9.0f, 1e-5f);
	// The values equal i * 3 / 9 in whole numbers: ray 8 gives 2 and ray 9 gives 3. The last ray
	// thus has an index of its own, and code using the result must expect 0 to 3, not 0 to 2.
	const int sideThirds[10] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3};
	for (int i = 0; i < 10; ++i)
		EXPECT_EQ(BodyMovementController::thirdOf(i, 10), sideThirds[i]) << i;
	const int footThirds[4] = {0, 1, 2, 3};
	for (int i = 0; i < 4; ++i)
		EXPECT_EQ(BodyMovementController::thirdOf(i, 4), footThirds[i]) << i;

	// A narrow body has one or two rays on its foot edge: no division by zero, all the middle.
	b2Body* thin = makeBody(world.get(), b2_dynamicBody, b2Vec2(5.0f, 0.0f));
	addBoxFixture(thin, 0.05f, 1.0f, b2Vec2(0.0f, 0.0f));
	BodyMovementController narrow(thin);
	EXPECT_EQ(narrow.footRayCount, 1);
	EXPECT_FLOAT_EQ(narrow.footRaySpacing, 0.0f);
	EXPECT_EQ(BodyMovementController::thirdOf(0, 1), 1);
	EXPECT_EQ(BodyMovementController::thirdOf(1, 2), 1);
	// A division by a zero ray gap would surface here as an infinite or NaN velocity.
	narrow.update(kDt);
	EXPECT_TRUE(std::isfinite(thin->GetLinearVelocity().x));
	EXPECT_TRUE(std::isfinite(thin->GetLinearVelocity().y));
}

TEST(MovementController, SpeedSnapsToTheTarget)
{
	auto world = worldtest::makeWorld();
	b2Body* body = worldtest::makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
	BodyMovementController controller(body);
	// Only 0.0005 short of the target of 6; so close, the speed must become exactly the target
	// instead of creeping towards it.
	controller.velocity.x = 5.9995f;
	controller.horizontalInput = 1.0f;
	controller.ownerFlags[2] = true;
	controller.update(kDt);
	EXPECT_FLOAT_EQ(controller.velocity.x, 6.0f);
	EXPECT_FLOAT_EQ(controller.speedSmoothing, 6.0f);
	// Falls under its own gravity; the owner's input and flags last one update.
	EXPECT_FLOAT_EQ(controller.velocity.y, -25.0f * kDt);
	EXPECT_FLOAT_EQ(controller.horizontalInput, 0.0f);
	EXPECT_FALSE(controller.ownerFlags[2]);
	EXPECT_NEAR(body->GetLinearVelocity().x, 6.0f, 1e-4f);
}

TEST(MovementController, SideProbeReachIsASquaredDistance)
{
	// The squares are 0.81 and 0.7921, and the limit on the squared distance lies between them:
	// the wall is missed at 0.9 and found at 0.89.
	for (float gap : {0.9f, 0.89f})
	{
		Level level;
		Walker walker(level.world.get(), b2Vec2(0.0f, 0.0f));
		Scenery wall(level.world.get());
		// The gap starts at the ray's corner, which lies inside the box, not at the box's side.
		const float face = walker.controller->cornerBottomRight.x + gap;
		b2Fixture* fixture = wall.box(0.5f, 2.0f, b2Vec2(face + 0.5f, 0.0f));
		wall.done();
		// Probes consider only fixtures in this set. No world step has run to report a contact, so
		// the wall is entered by hand.
		walker.controller->groundContactSet.insert(fixture);
		walker.controller->probeSides();
		EXPECT_EQ(walker.controller->rightThirds[0].fixture != nullptr, gap < 0.895f) << gap;
		EXPECT_EQ(walker.controller->leftThirds[0].fixture, nullptr);
	}
}

TEST(MovementController, LandingGapOnAFloor)
{
	Level level;
	Walker walker(level.world.get(), b2Vec2(0.0f, 0.0f));
	BodyMovementController& c = *walker.controller;
	Scenery floor(level.world.get());
	// The foot rays start 2 skins above the bottom; put the floor 0.2 + skin below them.
	const float top = c.cornerBottomLeft.y - (0.2f + c.skinWidth);
	b2Fixture* fixture = floor.box(5.0f, 0.5f, b2Vec2(0.0f, top - 0.5f));
	floor.done();

	c.groundContactSet.insert(fixture);
	// Unhindered, this step would fall 10 / 60, about 0.167. The floor cuts that to 0.05, so the
	// body stops short of it and already counts as grounded.
	c.move(b2Vec2(0.0f, -10.0f), kDt);
	EXPECT_NEAR(walker.body->GetLinearVelocity().y * kDt, -0.05f, 1e-4f);
	EXPECT_TRUE(c.hitBelow);
	EXPECT_EQ(c.groundFixture, fixture);

	// A gap under 0.14 is closed to nothing.
	walker.body->SetTransform(b2Vec2(0.0f, -0.07f), 0.0f);
	c.move(b2Vec2(0.0f, -10.0f), kDt);
	EXPECT_FLOAT_EQ(walker.body->GetLinearVelocity().y, 0.0f);
	EXPECT_TRUE(c.hitBelow);

	// Nothing under it: it falls the whole way.
	c.groundContactSet.clear();
	c.move(b2Vec2(0.0f, -10.0f), kDt);
	EXPECT_NEAR(walker.body->GetLinearVelocity().y, -10.0f, 1e-4f);
	EXPECT_FALSE(c.hitBelow);
	EXPECT_EQ(c.groundFixture, nullptr);
}

TEST(MovementController, AirborneWallHitStopsTheSpeedButNotTheStep)
{
	Level level;
	Walker walker(level.world.get(), b2Vec2(0.0f, 0.0f));
	BodyMovementController& c = *walker.controller;
	Scenery wall(level.world.get());
	// The wall is 0.05 from the ray corner, while a step at speed 6 covers 0.1, so the move would
	// pass its face.
	b2Fixture* fixture = wall.box(0.5f, 3.0f, b2Vec2(c.cornerBottomRight.x + 0.05f + 0.5f, 0.0f));
	wall.done();
	c.groundContactSet.insert(fixture);
	c.velocity.x = 6.0f;
	c.move(b2Vec2(6.0f, -1.0f), kDt);
	EXPECT_TRUE(c.hitRight);
	// The controller's own speed is cleared for the following updates, but this step's velocity is
	// written in full and stopping the body is left to the physics contact.
	EXPECT_FLOAT_EQ(c.velocity.x, 0.0f);
	EXPECT_NEAR(walker.body->GetLinearVelocity().x, 6.0f, 1e-4f);

	// With writing disabled the flags still come, the body keeps its velocity.
	walker.body->SetLinearVelocity(b2Vec2(1.0f, 2.0f));
	c.velocityWriteDisabled = true;
	c.move(b2Vec2(6.0f, -1.0f), kDt);
	EXPECT_TRUE(c.hitRight);
	EXPECT_NE(c.rightThirds[0].fixture, nullptr);
	EXPECT_FLOAT_EQ(walker.body->GetLinearVelocity().x, 1.0f);
	EXPECT_FLOAT_EQ(walker.body->GetLinearVelocity().y, 2.0f);
}

TEST(MovementController, OneSidedPlatformBlocksOnlyFromAbove)
{
	Level level;
	Walker walker(level.world.get(), b2Vec2(0.0f, 0.0f));
	BodyMovementController& c = *walker.controller;
	Scenery platform(level.world.get());
	Flags flags = ground();
	flags.oneSided = true;
	const float top = c.cornerBottomLeft.y - 0.1f;
	b2Fixture* main = addBoxFixture(platform.body, 3.0f, 0.1f, b2Vec2(0.0f, top - 0.1f));
	// The sensor hangs directly under the main fixture: that one spans top - 0.2 to top, this one
	// top - 1.2 to top - 0.2.
	b2Fixture* sensor = addBoxFixture(platform.body, 3.0f, 0.5f, b2Vec2(0.0f, top - 0.7f), true);
	platform.owner.ownFixture(main, "OneSidePlatformMainFixture", 3, flags);
	platform.owner.ownFixture(sensor, "OneSidePlatformSensorFixture", 3, flags);
	platform.done();
	OneSidePlatformInfo* record = platform.owner.getOneSidePlatform(main);
	ASSERT_NE(record, nullptr);
	// Let the world find the contact between the two.
	level.world->Step(kDt, 8, 3);
	// The step may have moved the walker, so it goes back to where the distance to the platform
	// was worked out.
	walker.body->SetTransform(b2Vec2(0.0f, 0.0f), 0.0f);

	c.groundContactSet.insert(main);
	c.move(b2Vec2(0.0f, -10.0f), kDt);
	EXPECT_TRUE(c.hitBelow);
	EXPECT_EQ(c.groundFixture, main);

	// Registered as passing: the platform is not there for it.
	OneSidePlatformObjectContactManager::registerContactObject(record, walker.body->GetFixtureList());
	c.move(b2Vec2(0.0f, -10.0f), kDt);
	EXPECT_FALSE(c.hitBelow);
	EXPECT_EQ(c.groundFixture, nullptr);
	// Without this the check from below could pass merely because the walker is still registered
	// as passing.
	record->contacts.clear();

	// From below it never blocks the head.
	walker.body->SetTransform(b2Vec2(0.0f, top - 0.2f - c.cornerTopLeft.y - 0.05f), 0.0f);
	c.move(b2Vec2(0.0f, 10.0f), kDt);
	EXPECT_FALSE(c.hitAbove);
	EXPECT_EQ(c.ceilingFixture, nullptr);
	EXPECT_NEAR(walker.body->GetLinearVelocity().y, 10.0f, 1e-4f);
}

TEST(MovementController, LandsJumpsAndNamesTheSurface)
{
	// Fills the shared surface table, which is destroyed at the end of the test so that later
	// tests do not inherit it.
	SurfaceInfoContent::getInstance()->load("level_data/surfaces.xml");
	Level level;
	Scenery floor(level.world.get());
	floor.box(20.0f, 0.5f, b2Vec2(0.0f, -0.5f), ground("Stone"));
	floor.done();
	Walker walker(level.world.get(), b2Vec2(0.0f, 3.0f));
	BodyMovementController& c = *walker.controller;

	// Stays -1 until the first grounded step. The feet start 2 m up, which takes about 0.4 s at a
	// gravity of 25, so 120 steps leave ample time.
	int landedAt = -1;
	for (int i = 0; i < 120 && landedAt < 0; ++i)
	{
		c.update(kDt);
		level.steps(1);
		if (c.hitBelow)
			landedAt = i;
	}
	ASSERT_GE(landedAt, 0);
	// The first landing is seen from up to the landing gap above the floor; the last of the
	// fall closes it within a few steps, and from then on it stands.
	for (int i = 0; i < 10; ++i)
	{
		c.update(kDt);
		level.steps(1);
	}
	for (int i = 0; i < 60; ++i)
	{
		c.update(kDt);
		level.steps(1);
		ASSERT_TRUE(c.hitBelow) << i;
	}
	const float standing = walker.body->GetPosition().y;
	// Stands on the floor, at most the landing gap above it.
	EXPECT_GE(standing, 1.0f - 0.01f);
	EXPECT_LE(standing, 1.0f + 0.14f);
	EXPECT_FLOAT_EQ(c.velocity.y, 0.0f);

	ASSERT_NE(c.groundFixture, nullptr);
	const std::string surface = floor.owner.getGroundSurfaceType(c.groundFixture);
	EXPECT_EQ(surface, "Stone");
	SurfaceInfo* info = SurfaceInfoContent::getInstance()->getSurfaceInfo(surface);
	ASSERT_NE(info, nullptr);
	EXPECT_EQ(info->getResource("PlayerFootStepWalk"), "PLAYER_STEP_STONE");
	EXPECT_EQ(info->getResource("NoSuchKind"), "");

	// A full jump tops out at jumpHeightMax within one step of travel.
	c.velocity.y = c.jumpSpeedMax;
	float highest = standing;
	for (int i = 0; i < 60; ++i)
	{
		c.update(kDt);
		level.steps(1);
		highest = std::max(highest, walker.body->GetPosition().y);
	}
	// Height is sampled once per step, so the true peak can be missed by up to one step at launch
	// speed. The second of simulation also has to be long enough for the landing checked next.
	EXPECT_NEAR(highest - standing, c.jumpHeightMax, c.jumpSpeedMax * kDt);
	EXPECT_TRUE(c.hitBelow);
	SurfaceInfoContent::destroyInstance();
}

TEST(MovementController, ClimbsASlopeAndStopsAtAWall)
{
	Level level;
	Scenery land(level.world.get());
	// The slope starts where the floor ends at x = 2 and rises 6 * tan 30, about 3.46 m, up to the
	// wall's face at x = 8.
	const float rise = 6.0f * std::tan(30.0f * b2_pi / 180.0f);
	land.box(10.0f, 0.5f, b2Vec2(-8.0f, -0.5f));
	land.polygon({b2Vec2(2.0f, -1.0f), b2Vec2(8.0f, -1.0f), b2Vec2(8.0f, rise), b2Vec2(2.0f, 0.0f)});
	land.box(0.5f, 8.0f, b2Vec2(8.5f, 4.0f));
	land.done();
	Walker walker(level.world.get(), b2Vec2(-2.0f, 1.05f));
	BodyMovementController& c = *walker.controller;

	bool climbed = false;
	for (int i = 0; i < 420; ++i)
	{
		c.horizontalInput = 1.0f;
		c.update(kDt);
		level.steps(1);
		// climbing describes the latest step only and may be off again at the wall, so it is
		// gathered over the whole run.
		climbed = climbed || c.climbing;
	}
	EXPECT_TRUE(climbed);
	const b2Vec2 p = walker.body->GetPosition();
	// Against the wall, up on the slope.
	EXPECT_NEAR(p.x, 7.5f, 0.1f);
	// The uphill bottom corner is the one that meets the slope, so its x decides the height. At
	// p.x = 7.5 this is 6 * tan 30, and the centre stands about 1 above it.
	const float slopeUnder = (p.x + 0.5f - 2.0f) * std::tan(30.0f * b2_pi / 180.0f);
	EXPECT_GT(p.y, 1.0f + slopeUnder - 0.6f);
	EXPECT_LT(p.y, 1.0f + slopeUnder + 0.3f);
	EXPECT_TRUE(c.hitRight);
	EXPECT_NEAR(walker.body->GetLinearVelocity().x, 0.0f, 0.5f);
}

TEST(MovementController, WalksRoundARadialPlanet)
{
	Level level(b2Vec2(0.0f, 0.0f), true, -10.0f);
	Scenery planet(level.world.get());
	planet.circle(10.0f);
	planet.done();
	// Planet radius 10 plus half height 1 puts a standing centre at 11; the walker starts 0.05
	// above that.
	Walker walker(level.world.get(), b2Vec2(0.0f, 11.05f));
	BodyMovementController& c = *walker.controller;

	float travelled = 0.0f;
	float lastAngle = std::atan2(walker.body->GetPosition().y, walker.body->GetPosition().x);
	int airborne = 0;
	// 900 steps are 15 s, or 90 m at 6 m/s, against about 69 m for a lap at radius 11.
	for (int i = 0; i < 900; ++i)
	{
		// Done before update, because left, right and down are taken along the body's own axes and
		// must match gravity at its present place.
		alignBodyToGravity(walker.body);
		c.horizontalInput = 1.0f;
		c.update(kDt);
		level.steps(1);
		const b2Vec2 p = walker.body->GetPosition();
		const float angle = std::atan2(p.y, p.x);
		float turn = angle - lastAngle;
		// atan2 jumps by a full turn on the negative x axis. Going from -3.1 to 3.1 gives a raw
		// 6.2, which becomes about -0.08, the real small turn.
		if (turn > b2_pi)
			turn -= 2.0f * b2_pi;
		if (turn < -b2_pi)
			turn += 2.0f * b2_pi;
		travelled += turn;
		lastAngle = angle;
		// The first 31 steps are left out while the walker settles on the ground.
		if (i > 30)
		{
			ASSERT_GT(p.Length(), 11.0f - 0.05f) << i;
			ASSERT_LT(p.Length(), 11.0f + 0.2f) << i;
			airborne += c.hitBelow ? 0 : 1;
		}
	}
	// Right in body axes is clockwise round the planet; at 6 m/s that is more than a lap.
	EXPECT_LT(travelled, -2.0f * b2_pi);
	// Brief losses of contact on the curve are tolerated, fewer than 20 in the 869 steps counted.
	EXPECT_LT(airborne, 20);
}

// The floor's owner forgets its body before destroying it, so no end event comes: the world's
// destruction listener must still clear what the walkers keep of it.
TEST(MovementController, FloorDestroyedUnderfootIsForgottenByEveryWalker)
{
	Level level;
	Walker walker(level.world.get(), b2Vec2(0.0f, 0.0f));
	BodyMovementController& c = *walker.controller;
	Scenery floor(level.world.get());
	b2Fixture* fixture = floor.box(5.0f, 0.5f, b2Vec2(0.0f, -1.5f));
	floor.done();
	// A second holder of the same floor, given its contact by hand below, so that clearing is
	// tested for both kinds.
	BodyMovementHelper helper(walker.body, walker.body->GetFixtureList());
	helper.direction = 2;
	for (int i = 0; i < 30 && !c.groundFixture; ++i)
	{
		// The world steps first, so a contact with the floor can be known by the time update
		// probes for ground.
		level.steps(1);
		c.update(kDt);
	}
	// These checks are fatal: if nothing had been stored, the clearing tested below would pass
	// without proof.
	ASSERT_EQ(c.groundFixture, fixture);
	ASSERT_EQ(c.groundContactSet.count(fixture), 1u);
	GroundContactInfo info;
	info.fixture = walker.body->GetFixtureList();
	info.otherFixture = fixture;
	info.points = {b2Vec2(-0.5f, -1.0f), b2Vec2(0.5f, -1.0f)};
	helper.onBeginContact(info);
	ASSERT_TRUE(helper.isGrounded());

	floor.owner.destroyBodies();
	EXPECT_TRUE(helper.getContacts().empty());
	EXPECT_TRUE(helper.contactPoints.empty());
	EXPECT_FALSE(helper.isGrounded());
	// Pointers kept past this point would lead to a fixture that Box2D has already freed.
	EXPECT_EQ(c.groundFixture, nullptr);
	EXPECT_TRUE(c.groundContactSet.empty());
	for (const auto& third : c.groundThirds)
		EXPECT_EQ(third.fixture, nullptr);
	// May be null or another fixture; it just must not be the destroyed one.
	EXPECT_NE(c.lastHit.fixture, fixture);

	// With nothing under it, it falls.
	c.update(kDt);
	// The update before this step probed with the cleared set, and the step then applies the
	// falling velocity it wrote.
	level.steps(1);
	EXPECT_FALSE(c.hitBelow);
	EXPECT_LT(walker.body->GetLinearVelocity().y, 0.0f);
}
