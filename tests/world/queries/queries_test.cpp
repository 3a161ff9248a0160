/*
 * Tests the questions that can be asked of a physics world: what a ray hits, what lies in an area,
 * what a body touches and which way is up for it. Ray casts fill a RaycastResult supplied by the
 * caller, which several tests reuse so that stale values from an earlier cast would be noticed.
 * Area queries return a new QueryResult that the caller owns. Nearly all tests share a row of
 * three static walls and add their own bodies around it.
 */
#include "../WorldTestSupport.h"

#include "world/physics/PhysicsHelpers.h"
#include "content/format/TwoSidedChain.h"
#include "world/properties/BodyUserData.h"
#include "world/queries/ExtendedWorldQuerier.h"
#include "world/queries/QueryResult.h"
#include "world/queries/Raycast2D.h"
#include "world/queries/RaycastResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace worldtest;

namespace queriestest
{
struct QueryFixture : ::testing::Test
{
	// Has to stay the first member: the ray caster and the walls below are initialised from this
	// pointer, in order of declaration.
	std::unique_ptr<PhysicsWorld> world = makeWorld(b2Vec2(0.0f, -10.0f));
	Raycast2D raycast{world.get()};

	// Three walls across the x axis at 2, 5 and 8 (half-width 0.5).
	b2Body* near = makeBox(world.get(), b2_staticBody, b2Vec2(2.5f, 0.0f), 0.5f);
	b2Body* middle = makeBox(world.get(), b2_staticBody, b2Vec2(5.5f, 0.0f), 0.5f);
	b2Body* far = makeBox(world.get(), b2_staticBody, b2Vec2(8.5f, 0.0f), 0.5f);
};

TEST_F(QueryFixture, WorldCastFindsTheNearestAcceptedFixture)
{
	RaycastResult hit;
	raycast.rayCastWorld(hit, b2Vec2(0.0f, 0.0f), b2Vec2(10.0f, 0.0f), [](b2Fixture*) { return true; },
	                     Raycast2D::kNoLimit);
	// Box2D reports fixtures along a ray in no fixed order, so the nearest has to be picked out of
	// all three. The wall centred at 2.5 has its face at x = 2, which is also the distance from
	// the origin.
	ASSERT_EQ(hit.fixture, near->GetFixtureList());
	EXPECT_NEAR(hit.pointX, 2.0f, 1e-4f);
	EXPECT_NEAR(hit.normalX, -1.0f, 1e-4f);
	EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);

	// Casting backwards from the far side still gives the nearest to the start.
	raycast.rayCastWorld(hit, b2Vec2(10.0f, 0.0f), b2Vec2(0.0f, 0.0f), [](b2Fixture*) { return true; },
	                     Raycast2D::kNoLimit);
	EXPECT_EQ(hit.fixture, far->GetFixtureList());

	b2Fixture* skipped = near->GetFixtureList();
	// A fixture the filter refuses doesn't block the ray. The cast goes on through it and finds
	// the next wall.
	raycast.rayCastWorld(hit, b2Vec2(0.0f, 0.0f), b2Vec2(10.0f, 0.0f),
	                     [skipped](b2Fixture* f) { return f != skipped; }, Raycast2D::kNoLimit);
	EXPECT_EQ(hit.fixture, middle->GetFixtureList());
}

TEST_F(QueryFixture, LimitComparesTheSquaredDistance)
{
	// Only fixtures in this set are tested, so the other two walls can't answer even though the
	// ray crosses them.
	std::set<b2Fixture*> walls{near->GetFixtureList()};
	RaycastResult hit;
	// Hit at 2.5 (6.25 squared) with limit 4: too far.
	raycast.rayCastClosest(walls, hit, b2Vec2(-0.5f, 0.0f), b2Vec2(10.0f, 0.0f), 4.0f);
	EXPECT_EQ(hit.fixture, nullptr);
	// A miss overwrites point and normal with -10000 and the fixture with null, so callers must
	// check the fixture before using the coordinates.
	EXPECT_EQ(hit.pointX, -10000.0f);
	EXPECT_EQ(hit.normalY, -10000.0f);
	// Hit at 1.5 (2.25 squared): counts.
	raycast.rayCastClosest(walls, hit, b2Vec2(0.5f, 0.0f), b2Vec2(10.0f, 0.0f), 4.0f);
	EXPECT_EQ(hit.fixture, near->GetFixtureList());
	EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
}

TEST_F(QueryFixture, HitsOnlyFixturesOfTheGivenOwnerType)
{
	TestObject crate(105), wall(20);
	// The far wall belongs to type 105 and the near one to type 20, while the middle one has no
	// owner. The ray has to pass both unsuitable walls to reach the crate.
	crate.addBody(far, nullptr);
	wall.addBody(near, nullptr);
	crate.init();
	wall.init();
	auto ofType = [](int type) {
		return [type](b2Fixture* f) {
			// A body may have no record, a record without an owner, or an owner of another class.
			// Each of these ends in a null owner and counts as no match.
			BodyUserData* data = BodyUserData::of(f->GetBody());
			auto* owner = data ? dynamic_cast<BaseWorldObject*>(data->owner) : nullptr;
			return owner && owner->getType() == type;
		};
	};
	RaycastResult hit;
	raycast.rayCastWorld(hit, b2Vec2(0.0f, 0.0f), b2Vec2(10.0f, 0.0f), ofType(105), Raycast2D::kNoLimit);
	EXPECT_EQ(hit.fixture, far->GetFixtureList());
	raycast.rayCastWorld(hit, b2Vec2(0.0f, 0.0f), b2Vec2(10.0f, 0.0f), ofType(999), Raycast2D::kNoLimit);
	// The previous cast had found a wall, so this also shows that a miss clears the old fixture.
	EXPECT_EQ(hit.fixture, nullptr);
}

TEST_F(QueryFixture, FixtureCastTestsEverySegmentOfAChain)
{
	b2BodyDef def;
	b2Body* body = world->CreateBody(&def);
	b2ChainShape chain;
	const b2Vec2 points[] = {{0.0f, 3.0f}, {1.0f, 3.0f}, {2.0f, 4.0f}, {3.0f, 4.0f}};
	// Box2D stores a chain as one fixture with a child per segment. x = 2.5 falls on the third
	// segment, from (2, 4) to (3, 4), so testing the first child alone would miss it.
	chain.CreateChain(points, 4, b2Vec2(-1.0f, 3.0f), b2Vec2(4.0f, 4.0f));
	b2FixtureDef fd;
	fd.shape = &chain;
	b2Fixture* fixture = body->CreateFixture(&fd);
	RaycastResult hit;
	raycast.rayCastFixture(fixture, hit, b2Vec2(2.5f, 10.0f), b2Vec2(2.5f, 0.0f), Raycast2D::kNoLimit);
	EXPECT_EQ(hit.fixture, fixture);
	EXPECT_NEAR(hit.pointY, 4.0f, 1e-4f);

	// The two-sided chains of our levels answer from below as well.
	b2Body* ground = world->CreateBody(&def);
	// The same points as separate edge fixtures. This time the ray comes from below, and the
	// normal has to point down, back toward its start.
	auto edges = createChainFixtures(ground, points, 4, false, b2FixtureDef());
	std::set<b2Fixture*> set(edges.begin(), edges.end());
	raycast.rayCastClosest(set, hit, b2Vec2(2.5f, -10.0f), b2Vec2(2.5f, 10.0f), Raycast2D::kNoLimit);
	ASSERT_NE(hit.fixture, nullptr);
	EXPECT_NEAR(hit.pointY, 4.0f, 1e-4f);
	EXPECT_NEAR(hit.normalY, -1.0f, 1e-4f);
}

TEST_F(QueryFixture, HitAtTheStartPointCounts)
{
	b2Body* ball = makeCircle(world.get(), b2_staticBody, b2Vec2(0.0f, 10.0f), 1.0f);
	RaycastResult hit;
	// The start lies on the circle's rim, one radius left of its centre, so the distance is 0.
	// With a limit of 0 the hit counts only if the comparison accepts equality.
	raycast.rayCastFixture(ball->GetFixtureList(), hit, b2Vec2(-1.0f, 10.0f), b2Vec2(5.0f, 10.0f), 0.0f);
	EXPECT_EQ(hit.fixture, ball->GetFixtureList());
	EXPECT_NEAR(hit.distance, 0.0f, 1e-5f);
}

TEST_F(QueryFixture, AreaQueries)
{
	b2Body* ball = makeCircle(world.get(), b2_dynamicBody, b2Vec2(0.0f, 5.0f), 0.5f);
	WorldQuerier querier(world.get());
	// The caller owns the returned result. A size of 0 asks about the single point (0, 5), which
	// lies inside the ball. This querier fills in bodies and leaves fixtures empty.
	std::unique_ptr<QueryResult> result(querier.query(0.0f, 5.0f, 0.0f));
	EXPECT_EQ(result->bodies, std::vector<b2Body*>{ball});
	EXPECT_TRUE(result->fixtures.empty());
	// Reaches 2 units either way from x = 4, that is from 2 to 6. This covers the first two walls
	// but not the third, which begins at 8, nor the ball above.
	result.reset(querier.query(4.0f, 0.0f, 2.0f));
	std::vector<b2Body*> expected{near, middle};
	// The result lists bodies in order of their addresses, which changes from run to run, so the
	// expected list has to be sorted the same way.
	std::sort(expected.begin(), expected.end());
	EXPECT_EQ(result->bodies, expected);

	// The second ball lies outside the extended query's area. The joint is still reported because
	// it hangs on a body that was found, but the body at its other end is not.
	b2Body* other = makeCircle(world.get(), b2_dynamicBody, b2Vec2(0.0f, 8.0f), 0.5f);
	b2DistanceJointDef jd;
	jd.Initialize(ball, other, ball->GetPosition(), other->GetPosition());
	b2Joint* joint = world->CreateJoint(&jd);
	ExtendedWorldQuerier extended(world.get());
	result.reset(extended.query(0.2f, 5.0f, 0.5f));
	EXPECT_EQ(result->bodies, std::vector<b2Body*>{ball});
	EXPECT_EQ(result->fixtures, std::vector<b2Fixture*>{ball->GetFixtureList()});
	EXPECT_EQ(result->joints, std::vector<b2Joint*>{joint});
}

TEST_F(QueryFixture, ContactHelpers)
{
	b2Body* box = makeBox(world.get(), b2_dynamicBody, b2Vec2(2.5f, 1.0f), 0.5f);
	b2PolygonShape sensorShape;
	// Five units above the box's centre this fixture touches nothing. It gives the box a second
	// fixture whose contact list must stay empty.
	sensorShape.SetAsBox(0.1f, 0.1f, b2Vec2(0.0f, 5.0f), 0.0f);
	b2FixtureDef sd;
	sd.shape = &sensorShape;
	b2Fixture* idle = box->CreateFixture(&sd);
	for (int i = 0; i < 30; ++i)
		world->Step(1.0f / 60.0f, 8, 3);
	b2Fixture* main = nullptr;
	// Box2D puts new fixtures at the front of the list, so the box's original one has to be
	// searched for.
	for (b2Fixture* f = box->GetFixtureList(); f; f = f->GetNext())
		if (f != idle)
			main = f;
	EXPECT_EQ(getTouchingContacts(box, main), std::vector<b2Fixture*>{near->GetFixtureList()});
	EXPECT_TRUE(getTouchingContacts(box, idle).empty());
	EXPECT_FALSE(getBodyContacts(box).empty());
	const auto points = getContactWorldPoints(box->GetContactList()->contact);
	// A box resting flat on another touches along an edge, which Box2D describes with two points.
	// They lie at the top of the wall, y = 0.5.
	ASSERT_EQ(points.size(), 2u);
	EXPECT_NEAR(points[0].y, 0.5f, 0.02f);

	near->SetLinearDamping(0.3f);
	// stopBody() clears the damping as well as the velocity, and does so for static bodies too.
	stopBody(near);
	EXPECT_EQ(near->GetLinearDamping(), 0.0f);
	box->SetLinearVelocity(b2Vec2(3.0f, 0.0f));
	box->SetLinearDamping(2.0f);
	stopBody(box);
	EXPECT_EQ(box->GetLinearVelocity(), b2Vec2_zero);
	EXPECT_EQ(box->GetLinearDamping(), 0.0f);
}

TEST(AlignBodyToGravity, LocalUpPointsAwayFromThePoint)
{
	PhysicsWorld world(b2Vec2(0.0f, 0.0f), true, -10.0f);
	b2Body* body = makeBox(&world, b2_dynamicBody, b2Vec2(5.0f, 0.0f), 0.5f);
	// The body sits to the right of the gravity point, so "up" is along +x and it has to turn a
	// quarter circle. Its local (0, 1) then reads as about (1, 0) in world axes.
	alignBodyToGravity(body);
	const b2Vec2 up = body->GetWorldVector(b2Vec2(0.0f, 1.0f));
	EXPECT_NEAR(up.x, 1.0f, 0.01f);
	EXPECT_NEAR(up.y, 0.0f, 0.01f);
}
} // namespace queriestest
