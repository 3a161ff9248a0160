#include "../WorldTestSupport.h"

#include "world/movement/BodyMovementHelper.h"
#include "world/movement/GroundContactInfo.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace worldtest;

namespace movementhelpertest
{
struct HelperFixture : ::testing::Test
{
	std::unique_ptr<PhysicsWorld> world = makeWorld(b2Vec2(0.0f, 0.0f));
	b2Body* body = makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
	b2Body* ground = makeBox(world.get(), b2_staticBody, b2Vec2(0.0f, -1.0f));
	b2Body* wall = makeBox(world.get(), b2_staticBody, b2Vec2(-1.0f, 0.0f));
	BodyMovementHelper helper{body, body->GetFixtureList()};

	/// A begin event at world points.
	void touch(b2Fixture* other, std::vector<b2Vec2> points)
	{
		GroundContactInfo info;
		info.fixture = body->GetFixtureList();
		info.otherFixture = other;
		info.points = std::move(points);
		helper.onBeginContact(info);
	}
	void standOnGround() { touch(ground->GetFixtureList(), {b2Vec2(-0.5f, -1.0f), b2Vec2(0.5f, -1.0f)}); }
};

constexpr float kMovementHelperDt = 1.0f / 60.0f;

TEST_F(HelperFixture, WithoutContactsTheBodyFallsAndCannotJump)
{
	helper.jumpRequested = true;
	helper.updateVelocity(kMovementHelperDt);
	EXPECT_FALSE(helper.grounded);
	EXPECT_FLOAT_EQ(helper.velocity.y, -2.0f * kMovementHelperDt);
	helper.updateVelocity(kMovementHelperDt);
	EXPECT_FLOAT_EQ(helper.velocity.y, -4.0f * kMovementHelperDt);
	EXPECT_FALSE(helper.jumpRequested);
	// The body got exactly that velocity.
	EXPECT_NEAR(body->GetLinearVelocity().y, -4.0f * kMovementHelperDt, 1e-5f);
}

TEST_F(HelperFixture, JumpFromTheGround)
{
	standOnGround();
	helper.jumpRequested = true;
	helper.updateVelocity(kMovementHelperDt);
	EXPECT_TRUE(helper.grounded);
	EXPECT_FLOAT_EQ(helper.velocity.y, 2.0f - 2.0f * kMovementHelperDt);
}

TEST_F(HelperFixture, SmoothedSpeedFollowsTheTarget)
{
	standOnGround();
	helper.moveRequested = true;
	helper.direction = 2;
	helper.updateVelocity(kMovementHelperDt);
	EXPECT_NEAR(helper.speedSmoothing, -0.0158333f, 1e-6f);
	EXPECT_NEAR(helper.velocity.x, 9.49974f, 1e-5f);
	// Once settled, a snap hands the speed itself to the smoothing, which kicks the speed up by
	// at most one step of it and lets it settle again: it stays on the target's near side band.
	for (int i = 0; i < 600; ++i)
	{
		helper.moveRequested = true;
		helper.updateVelocity(kMovementHelperDt);
		ASSERT_GE(helper.velocity.x, 9.49f);
		ASSERT_LE(helper.velocity.x, 9.5f + 9.5f * kMovementHelperDt + 0.001f);
		ASSERT_NEAR(body->GetLinearVelocity().x, helper.velocity.x, 1e-4f);
	}
	EXPECT_FLOAT_EQ(body->GetAngularVelocity(), 0.0f);

	// Left, and a direction that is neither side stops.
	helper.direction = 1;
	for (int i = 0; i < 600; ++i)
	{
		helper.moveRequested = true;
		helper.updateVelocity(kMovementHelperDt);
	}
	EXPECT_LE(helper.velocity.x, -9.49f);
	EXPECT_GE(helper.velocity.x, -9.5f - 9.5f * kMovementHelperDt - 0.001f);
	helper.direction = 0;
	for (int i = 0; i < 900; ++i)
	{
		helper.moveRequested = true;
		helper.updateVelocity(kMovementHelperDt);
	}
	EXPECT_NEAR(helper.velocity.x, 0.0f, 0.01f);
}

TEST_F(HelperFixture, ATinyChangeKeepsTheOldSpeed)
{
	helper.velocity.x = 3.0f;
	helper.speedSmoothing = 0.0f;
	helper.moveSpeed = 3.0f;
	helper.moveRequested = true;
	helper.direction = 2;
	helper.updateVelocity(kMovementHelperDt);
	EXPECT_FLOAT_EQ(helper.velocity.x, 3.0f);
	EXPECT_FLOAT_EQ(helper.speedSmoothing, 3.0f);
}

TEST_F(HelperFixture, GroundedByContactAngles)
{
	struct Case
	{
		std::vector<b2Vec2> points; // body axes, body at the origin unturned
		int direction;
		bool grounded;
	};
	const Case cases[] = {
		{{b2Vec2(-1.0f, 0.0f)}, 1, false},                       // a wall on the left while going left
		{{b2Vec2(-1.0f, 0.0f)}, 2, true},                        // the same while going right
		{{b2Vec2(1.0f, 0.0f)}, 2, false},                        // a wall on the right going right
		{{b2Vec2(-0.5f, -1.0f), b2Vec2(0.5f, -1.0f)}, 1, true},  // a floor, either way
		{{b2Vec2(-0.5f, -1.0f), b2Vec2(0.5f, -1.0f)}, 2, true},
		{{b2Vec2(0.0f, -1.0f)}, 1, true},                        // straight below: angle pi
		{{b2Vec2(-0.3f, -1.0f)}, 1, true},                       // below-left, beyond the limit
		{{b2Vec2(0.0f, -1.0f)}, 0, false},                       // no side at all
	};
	for (const Case& c : cases)
	{
		BodyMovementHelper h(body, body->GetFixtureList());
		GroundContactInfo info;
		info.fixture = body->GetFixtureList();
		info.otherFixture = ground->GetFixtureList();
		info.points = c.points;
		h.onBeginContact(info);
		h.direction = c.direction;
		EXPECT_EQ(h.isGrounded(), c.grounded) << c.points[0].x << "," << c.points[0].y << " dir " << c.direction;
	}
	// No touching fixture: never ground.
	helper.direction = 2;
	EXPECT_FALSE(helper.isGrounded());
}

TEST_F(HelperFixture, ContactBookkeeping)
{
	// Another fixture's events change nothing.
	GroundContactInfo foreign;
	foreign.fixture = ground->GetFixtureList();
	foreign.otherFixture = wall->GetFixtureList();
	foreign.points = {b2Vec2(0.0f, 0.0f)};
	helper.onBeginContact(foreign);
	EXPECT_TRUE(helper.getContacts().empty());

	// Points are kept in the body's axes.
	body->SetTransform(b2Vec2(2.0f, 3.0f), 0.5f * b2_pi);
	touch(ground->GetFixtureList(), {b2Vec2(2.0f, 2.0f)});
	ASSERT_EQ(helper.contactPoints[ground->GetFixtureList()].size(), 1u);
	const b2Vec2 p = helper.contactPoints[ground->GetFixtureList()][0];
	EXPECT_NEAR(p.x, -1.0f, 1e-5f);
	EXPECT_NEAR(p.y, 0.0f, 1e-5f);

	GroundContactInfo end;
	end.fixture = body->GetFixtureList();
	end.otherFixture = ground->GetFixtureList();
	helper.onEndContact(end);
	EXPECT_TRUE(helper.getContacts().empty());
	EXPECT_TRUE(helper.contactPoints.empty());
}

TEST_F(HelperFixture, DestroyedFixtureIsForgottenAtOnce)
{
	struct Goodbye final : b2DestructionListener
	{
		void SayGoodbye(b2Joint*) override {}
		void SayGoodbye(b2Fixture* fixture) override { BodyMovementHelper::forgetFixtureEverywhere(fixture); }
	} listener;
	world->SetDestructionListener(&listener);
	standOnGround();
	helper.direction = 2;
	ASSERT_TRUE(helper.isGrounded());
	// Gone without an end event: the helper must not stand on it any more.
	world->DestroyBody(ground);
	ground = nullptr;
	EXPECT_TRUE(helper.getContacts().empty());
	EXPECT_FALSE(helper.isGrounded());
	helper.applyContactImpulse();
	world->SetDestructionListener(nullptr);
}

TEST_F(HelperFixture, ImpulsesFollowTheBodyAxes)
{
	// Turned a quarter: its own x axis is the world's y.
	body->SetTransform(b2Vec2(0.0f, 0.0f), 0.5f * b2_pi);
	helper.moveSpeed = 2.0f;
	helper.direction = 2;
	helper.applyContactImpulse();
	EXPECT_NEAR(body->GetLinearVelocity().x, 0.0f, 1e-5f);
	EXPECT_NEAR(body->GetLinearVelocity().y, 2.0f, 1e-5f);

	body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	body->SetTransform(b2Vec2(0.0f, 0.0f), 0.0f);
	helper.applyVelocityImpulse(0.0f, 1.0f);
	// Mass 1: ten times the change.
	EXPECT_NEAR(body->GetLinearVelocity().y, 10.0f, 1e-4f);
}

TEST(GravityPointPlacement, AroundThePoint)
{
	auto world = makeWorld(b2Vec2(0.0f, 0.0f), true, -10.0f);
	b2Body* body = makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 5.0f));
	const b2Vec2 up = pointAroundGravityPoint(body, 0.0f);
	EXPECT_NEAR(up.x, 0.0f, 1e-4f);
	EXPECT_NEAR(up.y, 5.0f, 1e-4f);
	const b2Vec2 right = rotateAroundGravityPoint(body, 90.0f);
	EXPECT_NEAR(right.x, 5.0f, 0.01f);
	EXPECT_NEAR(right.y, 0.0f, 0.01f);
}
} // namespace movementhelpertest
