/*
 * Checks the gravity of PhysicsWorld, which either pulls bodies toward a point or hands a uniform
 * vector to Box2D, and the ground chains that must be solid from both sides. The gravity tests
 * begin with the velocity change of a single call, move on to one full step and end with bodies at
 * rest after many. The chain tests build their ground with createChainFixtures and probe it with
 * falling boxes and with rays. Each test owns its world, so nothing carries over between them.
 */
#include "../WorldTestSupport.h"

#include "content/format/TwoSidedChain.h"

#include <gtest/gtest.h>

using namespace worldtest;

namespace
{
constexpr float kStep = 1.0f / 60.0f;

// A small box, 0.1 in half-size, so that single bodies can be placed freely around the gravity
// point.
b2Body* bodyAt(PhysicsWorld& world, b2Vec2 p, b2BodyType type = b2_dynamicBody)
{
	return makeBox(&world, type, p, 0.1f);
}
} // namespace

TEST(RadialGravity, AddsPullTowardPointTimesStep)
{
	struct Case
	{
		b2Vec2 position;
		float gravityScale;
		b2Vec2 expectedG;
	};
	// The pull is the unit vector from the point to the body, times the force, times the body's
	// gravity scale. For (3, 4) the length is 5, the unit vector (0.6, 0.8), and a force of -10
	// gives (-6, -8); scale 0.5 halves that and scale 0 removes it.
	const Case cases[] = {
		{{3.0f, 4.0f}, 1.0f, {-6.0f, -8.0f}},
		{{0.0f, -5.0f}, 1.0f, {0.0f, 10.0f}},
		{{3.0f, 4.0f}, 0.5f, {-3.0f, -4.0f}},
		{{3.0f, 4.0f}, 0.0f, {0.0f, 0.0f}},
	};
	for (const Case& c : cases)
	{
		PhysicsWorld world(b2Vec2(0.0f, 0.0f), true, -10.0f);
		b2Body* body = bodyAt(world, c.position);
		body->SetGravityScale(c.gravityScale);
		// Only the velocity change is applied, with no solver step, so the result can be held to a
		// very tight tolerance.
		world.applyRadialGravity(kStep);
		EXPECT_NEAR(body->GetLinearVelocity().x, c.expectedG.x * kStep, 1e-6f);
		EXPECT_NEAR(body->GetLinearVelocity().y, c.expectedG.y * kStep, 1e-6f);
	}
}

TEST(RadialGravity, LibraryGravityStaysZeroAndAccessorGivesPoint)
{
	PhysicsWorld world(b2Vec2(2.0f, 3.0f), true, -10.0f);
	EXPECT_TRUE(world.isRadialGravity());
	// In radial mode the vector is a position. If Box2D kept it as gravity, each step would also
	// accelerate bodies by (2, 3).
	EXPECT_EQ(world.GetGravity(), b2Vec2_zero);
	EXPECT_EQ(world.getGravity(), b2Vec2(2.0f, 3.0f));
	// The same stored vector is now read as a uniform acceleration and has to reach the library.
	world.setRadialGravity(false);
	EXPECT_EQ(world.GetGravity(), b2Vec2(2.0f, 3.0f));
}

TEST(RadialGravity, OneStepMatchesVelocityRule)
{
	PhysicsWorld world(b2Vec2(0.0f, 0.0f), true, -10.0f);
	b2Body* body = bodyAt(world, b2Vec2(3.0f, 4.0f));
	// A full step must apply the pull exactly once: -6 / 60 is -0.1 and -8 / 60 is about -0.133.
	// Applying it twice would double both.
	world.step(kStep, 8, 3);
	EXPECT_NEAR(body->GetLinearVelocity().x, -6.0f * kStep, 1e-5f);
	EXPECT_NEAR(body->GetLinearVelocity().y, -8.0f * kStep, 1e-5f);
}

// At distance zero there is no direction to pull in. Dividing by that length would give NaN, which
// would spread from velocity to position, so the body must be left alone.
TEST(RadialGravity, BodyOnThePointGetsNothing)
{
	PhysicsWorld world(b2Vec2(1.0f, 1.0f), true, -10.0f);
	b2Body* body = bodyAt(world, b2Vec2(1.0f, 1.0f));
	for (int i = 0; i < 10; ++i)
		world.step(kStep, 8, 3);
	EXPECT_NEAR(body->GetLinearVelocity().Length(), 0.0f, 1e-6f);
	EXPECT_FALSE(std::isnan(body->GetPosition().x));
}

TEST(RadialGravity, KinematicAndStaticBodiesNeverMove)
{
	PhysicsWorld world(b2Vec2(0.0f, 0.0f), true, -10.0f);
	b2Body* kinematic = bodyAt(world, b2Vec2(5.0f, 0.0f), b2_kinematicBody);
	b2Body* fixed = bodyAt(world, b2Vec2(-5.0f, 0.0f), b2_staticBody);
	for (int i = 0; i < 60; ++i)
		world.step(kStep, 8, 3);
	// Exact comparison is intended: a body that is never pushed keeps its starting coordinates bit
	// for bit.
	EXPECT_EQ(kinematic->GetPosition(), b2Vec2(5.0f, 0.0f));
	EXPECT_EQ(fixed->GetPosition(), b2Vec2(-5.0f, 0.0f));
}

// The sign of the force picks the direction. A positive value moves the body along the vector from
// the point to it, here straight up, with no sideways drift.
TEST(RadialGravity, PositiveForcePushesAway)
{
	PhysicsWorld world(b2Vec2(0.0f, 0.0f), true, 10.0f);
	b2Body* body = bodyAt(world, b2Vec2(0.0f, 5.0f));
	for (int i = 0; i < 30; ++i)
		world.step(kStep, 8, 3);
	EXPECT_GT(body->GetPosition().y, 5.5f);
	EXPECT_NEAR(body->GetPosition().x, 0.0f, 1e-5f);
}

TEST(RadialGravity, UniformModeIsTheLibrarys)
{
	// With the radial flag off the force argument plays no part. The body sits away from the
	// origin so that any leftover radial pull would show up as sideways velocity.
	PhysicsWorld world(b2Vec2(0.0f, -10.0f), false, 0.0f);
	b2Body* body = bodyAt(world, b2Vec2(3.0f, 4.0f));
	world.step(kStep, 8, 3);
	EXPECT_NEAR(body->GetLinearVelocity().x, 0.0f, 1e-6f);
	EXPECT_NEAR(body->GetLinearVelocity().y, -10.0f * kStep, 1e-6f);
}

TEST(RadialGravity, BodiesComeToRestOnBothSidesOfAPlanet)
{
	PhysicsWorld world(b2Vec2(0.0f, 0.0f), true, -10.0f);
	// The planet is centred on the gravity point, so "down" is toward its surface on either side.
	// Ten seconds of steps leave time for the 2.5 unit fall and for settling.
	makeCircle(&world, b2_staticBody, b2Vec2(0.0f, 0.0f), 10.0f);
	b2Body* above = makeBox(&world, b2_dynamicBody, b2Vec2(0.0f, 13.0f), 0.5f);
	b2Body* below = makeBox(&world, b2_dynamicBody, b2Vec2(0.0f, -13.0f), 0.5f);
	for (int i = 0; i < 600; ++i)
		world.step(kStep, 8, 3);
	// Resting on the surface (radius 10 plus half the box), on the line through the point.
	EXPECT_NEAR(above->GetPosition().y, 10.5f, 0.05f);
	EXPECT_NEAR(above->GetPosition().x, 0.0f, 0.05f);
	EXPECT_NEAR(below->GetPosition().y, -10.5f, 0.05f);
	EXPECT_NEAR(below->GetPosition().x, 0.0f, 0.05f);
	EXPECT_LT(above->GetLinearVelocity().Length(), 0.05f);
	EXPECT_LT(below->GetLinearVelocity().Length(), 0.05f);
}

namespace
{
// Builds a static ground along y = 0 from x = -10 to 10. Four points make three segments when the
// chain is open, and that is the count expected here; closing the loop would need a fourth.
b2Body* makeChainGround(b2World& world, bool loop)
{
	b2BodyDef def;
	b2Body* ground = world.CreateBody(&def);
	const b2Vec2 points[] = {{-10.0f, 0.0f}, {-3.0f, 0.0f}, {3.0f, 0.0f}, {10.0f, 0.0f}};
	b2FixtureDef proto;
	proto.friction = 0.5f;
	const auto fixtures = createChainFixtures(ground, points, 4, loop, proto);
	EXPECT_EQ(fixtures.size(), 3u);
	return ground;
}
} // namespace

TEST(TwoSidedChain, BoxesLandFromAboveAndBelow)
{
	// Gravity toward the chain from both sides: a point gravity at the chain's middle.
	PhysicsWorld world(b2Vec2(0.0f, 0.0f), true, -10.0f);
	makeChainGround(world, false);
	// Both boxes are pulled to the origin, which lies on the middle segment. A chain that is solid
	// on one side only would let one of them through; here each stops half a box away from the
	// line.
	b2Body* fromAbove = makeBox(&world, b2_dynamicBody, b2Vec2(0.0f, 3.0f), 0.5f);
	b2Body* fromBelow = makeBox(&world, b2_dynamicBody, b2Vec2(0.0f, -3.0f), 0.5f);
	for (int i = 0; i < 300; ++i)
		world.step(kStep, 8, 3);
	EXPECT_NEAR(fromAbove->GetPosition().y, 0.5f, 0.05f);
	EXPECT_NEAR(fromBelow->GetPosition().y, -0.5f, 0.05f);
}

TEST(TwoSidedChain, RayHitsFromBothSides)
{
	PhysicsWorld world(b2Vec2(0.0f, -10.0f), false, 0.0f);
	b2Body* ground = makeChainGround(world, false);
	for (float dir : {1.0f, -1.0f})
	{
		b2RayCastInput input;
		// The ray runs from y = 2 to -2 or the reverse, crossing the chain at fraction 0.5. The
		// normal has to face the side the ray came from, so its y equals dir.
		input.p1 = b2Vec2(1.0f, 2.0f * dir);
		input.p2 = b2Vec2(1.0f, -2.0f * dir);
		input.maxFraction = 1.0f;
		bool hit = false;
		for (b2Fixture* f = ground->GetFixtureList(); f; f = f->GetNext())
		{
			b2RayCastOutput output;
			// Each segment is its own fixture with a single child, hence index 0. At x = 1 only
			// the middle segment, from -3 to 3, lies in the ray's way.
			if (f->RayCast(&output, input, 0))
			{
				hit = true;
				EXPECT_NEAR(output.fraction, 0.5f, 1e-5f);
				EXPECT_NEAR(output.normal.y, dir, 1e-5f);
			}
		}
		EXPECT_TRUE(hit) << "side " << dir;
	}
}

TEST(TwoSidedChain, LoopClosesAndDegenerateInputMakesNothing)
{
	PhysicsWorld world(b2Vec2(0.0f, -10.0f), false, 0.0f);
	b2BodyDef def;
	b2Body* body = world.CreateBody(&def);
	const b2Vec2 square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
	// The loop adds the closing edge from the last point back to the first: four edges from four
	// points.
	EXPECT_EQ(createChainFixtures(body, square, 4, true, b2FixtureDef()).size(), 4u);
	// One point makes no segment and a null body has nowhere to put one. Both return an empty
	// list.
	EXPECT_TRUE(createChainFixtures(body, square, 1, false, b2FixtureDef()).empty());
	EXPECT_TRUE(createChainFixtures(nullptr, square, 4, false, b2FixtureDef()).empty());
}
