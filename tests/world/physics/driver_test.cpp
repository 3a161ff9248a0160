/*
 * Drives a FixedTimeInterpolationTest through hand-picked frame times and checks what it does to a
 * real physics world and its entities. A frame time goes into an accumulator, whole steps are
 * taken out of it up to a cap of five, and the remainder becomes the alpha that blends the
 * previous and current body poses. The later tests follow what hangs on those steps: contact
 * filtering, messages queued by contact rules and delivered once the step is over, and the upkeep
 * of owners' lists when bodies are destroyed. The message doubles report through globals, which a
 * test has to set up before its first update.
 */
#include "../WorldTestSupport.h"

#include "world/contacts/ObjectPhysicsSimmetricContactHelper.h"
#include "world/contacts/ObjectSimmetricContactManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityQueueManager.h"
#include "world/entities/EntityQueueMessage.h"
#include "world/entities/LogicEntity.h"
#include "world/physics/FixedTimeInterpolationTest.h"
#include "world/properties/BodyUserData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace worldtest;

namespace drivertest
{
// Writes one word per callback into a log it borrows, so a test can compare the exact call order.
// The vector has to outlive the recorder.
struct Recorder final : LogicEntity
{
	std::vector<std::string>* log;
	explicit Recorder(std::vector<std::string>* l) : log(l) {}
	void fixedUpdate(float) override { log->push_back("fixed"); }
	void postStepUpdate(float) override { log->push_back("post"); }
	void interpolationUpdate(float) override { log->push_back("interp"); }
};

// Members are destroyed in reverse order, so the entity manager goes before the world. A driver
// made in a test body is a local and is gone before either of them, which matters because it is
// given raw pointers to both.
struct DriverFixture : ::testing::Test
{
	std::unique_ptr<PhysicsWorld> world = makeWorld(b2Vec2(0.0f, -10.0f));
	EntityManager entities;

	// Builds a driver whose step is 1 / frameRate seconds and runs init() before handing it out. A
	// failed init() marks the test as failed but still returns the driver.
	std::unique_ptr<FixedTimeInterpolationTest> makeDriver(int frameRate)
	{
		auto driver = std::make_unique<FixedTimeInterpolationTest>(&entities, world.get(), frameRate);
		EXPECT_TRUE(driver->init());
		return driver;
	}
};

TEST_F(DriverFixture, StepCountsAndAlphaAt60)
{
	auto driver = makeDriver(60);
	// 1/30 s holds exactly two steps of 1/60 s, so nothing is left over and alpha is close to 0.
	// The tolerance absorbs the rounding of both fractions.
	driver->update(1.0f / 30.0f, 0);
	EXPECT_EQ(driver->getLastStepCount(), 2);
	EXPECT_NEAR(driver->getAlpha(), 0.0f, 1e-4f);

	// 0.2 s is 12 steps due: 5 run and the rest of the time is dropped.
	driver->update(0.2f, 0);
	EXPECT_EQ(driver->getLastStepCount(), 5);
	EXPECT_LT(driver->getAccumulator(), driver->getStep());

	// A quarter of a step is too short to run one, even on top of what the capped frame left.
	// Alpha has to be the accumulator as a fraction of the step.
	driver->update(0.25f / 60.0f, 0);
	EXPECT_EQ(driver->getLastStepCount(), 0);
	EXPECT_NEAR(driver->getAlpha(), driver->getAccumulator() / driver->getStep(), 1e-6f);

	// Broken or enormous frame times neither run more than 5 steps nor poison the blend.
	for (float dt : {std::nanf(""), INFINITY, -1.0f, 1.0e12f})
	{
		driver->update(dt, 0);
		EXPECT_LE(driver->getLastStepCount(), 5);
		EXPECT_GE(driver->getAlpha(), 0.0f);
		EXPECT_LT(driver->getAlpha(), 1.0f);
	}
	// An ordinary frame after the broken ones still runs one step: whatever remainder below a step
	// was left, one more step's worth of time makes exactly one due. A NaN stuck in the
	// accumulator would fail here.
	driver->update(1.0f / 60.0f, 0);
	EXPECT_EQ(driver->getLastStepCount(), 1);
}

// The steps run add up to the level's own time: what a frame drops beyond the cap is not counted.
TEST_F(DriverFixture, StepsRunCountOnlyTheStepsTaken)
{
	auto driver = makeDriver(60);
	EXPECT_EQ(driver->getStepsRun(), 0);
	driver->update(1.0f / 30.0f, 0); // 2
	driver->update(0.2f, 0);         // 12 due, 5 run
	driver->update(0.25f / 60.0f, 0);
	driver->update(1.0e12f, 0);      // a stall of days: 5
	EXPECT_EQ(driver->getStepsRun(), 2 + 5 + 0 + 5);
	// A disabled driver ignores frame time altogether: a full second would otherwise add five
	// steps to the twelve.
	driver->setEnabled(false);
	driver->update(1.0f, 0);
	EXPECT_EQ(driver->getStepsRun(), 12);
}

TEST_F(DriverFixture, AlphaSequenceAtFrameRateFour)
{
	// A step of 0.25 s and frames of 0.125 s are exact in binary, so steps and alpha can be
	// compared without a loose tolerance. Each row starts from the remainder of the row before:
	// 0.125 / 0.25 gives alpha 0.5, and the next 0.125 completes a step and returns alpha to 0.
	auto driver = makeDriver(4);
	const struct
	{
		float dt;
		int steps;
		float alpha;
	} frames[] = {{0.125f, 0, 0.5f}, {0.125f, 1, 0.0f}, {0.125f, 0, 0.5f}, {0.125f, 1, 0.0f}};
	for (const auto& f : frames)
	{
		driver->update(f.dt, 0);
		EXPECT_EQ(driver->getLastStepCount(), f.steps);
		EXPECT_FLOAT_EQ(driver->getAlpha(), f.alpha);
	}
	// 1.625 s makes 6 due: 5 run, 0.125 s stays, alpha 0.5.
	driver->update(1.625f, 0);
	EXPECT_EQ(driver->getLastStepCount(), 5);
	EXPECT_FLOAT_EQ(driver->getAccumulator(), 0.125f);
	EXPECT_FLOAT_EQ(driver->getAlpha(), 0.5f);
}

// Both per-step passes finish for one step before the next step begins, while interpolation waits
// until all steps of the frame are done.
TEST_F(DriverFixture, PassOrderPerStepAndInterpolationOncePerFrame)
{
	std::vector<std::string> log;
	Recorder recorder(&log);
	entities.add(&recorder);
	auto driver = makeDriver(60);
	driver->update(1.0f / 30.0f, 0);
	EXPECT_EQ(log, (std::vector<std::string>{"fixed", "post", "fixed", "post", "interp"}));

	// A frame without a due step still interpolates.
	log.clear();
	driver->update(0.001f, 0);
	EXPECT_EQ(log, (std::vector<std::string>{"interp"}));
}

TEST_F(DriverFixture, RenderedPoseBlendsPreviousAndCurrent)
{
	TestObject object;
	b2Body* body = makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
	b2Body* ground = makeBox(world.get(), b2_staticBody, b2Vec2(50.0f, 50.0f));
	object.addBody(body, nullptr);
	object.addBody(ground, nullptr);
	object.init();
	body->SetLinearVelocity(b2Vec2(6.0f, 0.0f));
	body->SetAngularVelocity(1.0f);
	// Gravity is zeroed through the library's setter and the world's own, so the body only coasts
	// with the velocities given above.
	world->SetGravity(b2Vec2_zero);
	world->setGravity(b2Vec2_zero);

	auto driver = makeDriver(4);
	// The rendered pose is current * alpha + previous * (1 - alpha). With alpha 0 it is the pose
	// before the latest step, so drawing trails the simulation by up to one step.
	driver->update(0.25f, 0); // one step, alpha 0
	driver->update(0.125f, 0); // no step, alpha 0.5
	BodyUserData* data = BodyUserData::of(body);
	const float x = body->GetPosition().x;
	const float angle = body->GetAngle();
	EXPECT_FLOAT_EQ(data->renderedX, x * 0.5f + data->previousX * 0.5f);
	EXPECT_FLOAT_EQ(data->renderedAngle, angle * 0.5f + data->previousAngle * 0.5f);
	// The two halves of 0.125 s complete a step. The pose that was current becomes the previous
	// one, so renderedX equals the x read before this update while the body itself has moved on.
	driver->update(0.125f, 0); // one step, alpha 0: the pose before that step
	EXPECT_FLOAT_EQ(data->renderedX, x);
	EXPECT_GT(body->GetPosition().x, x);

	// Static bodies keep the pose they had when their record was made.
	ground->SetTransform(b2Vec2(1.0f, 1.0f), 0.0f);
	driver->update(0.25f, 0);
	EXPECT_FLOAT_EQ(BodyUserData::of(ground)->renderedX, 50.0f);
}

// A force applied once between frames has to act in each step of the next frame and then vanish.
// If it were cleared after the first step the speed would be 1 instead of 2; if it survived the
// frame, the second update would raise it to 4.
TEST_F(DriverFixture, ForcesActOnEveryStepOfTheFrameThenClear)
{
	world->setGravity(b2Vec2_zero);
	b2Body* body = makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
	const float mass = body->GetMass();
	auto driver = makeDriver(60);
	body->ApplyForceToCenter(b2Vec2(mass * 60.0f, 0.0f), true);
	driver->update(1.0f / 30.0f, 0);
	// Two steps of a = 60 m/s^2 over 1/60 s each.
	EXPECT_NEAR(body->GetLinearVelocity().x, 2.0f, 1e-4f);
	driver->update(1.0f / 30.0f, 0);
	EXPECT_NEAR(body->GetLinearVelocity().x, 2.0f, 1e-4f);
}

// Two fixtures collide only if their group indices share a bit and each one's category is in the
// other's mask. This differs from Box2D's default rule, where group 0 falls back to the masks and
// equal positive groups always collide.
TEST(CollisionFilter, GroupIndexIsABitSet)
{
	struct Case
	{
		int16 groupA, groupB;
		uint16 categoryA, maskA, categoryB, maskB;
		bool collide;
	};
	// 1 & 2 is 0, so full masks don't help. 3 & 2 is 2, so the masks decide, and one failing
	// direction is enough to refuse. Group 0 shares no bit with anything, itself included. As a
	// 16-bit value -1 has every bit set, so it matches group 1.
	const Case cases[] = {
		{1, 2, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, false},
		{3, 2, 0x0001, 0x0002, 0x0002, 0x0001, true},
		{3, 2, 0x0001, 0x0004, 0x0002, 0x0001, false},
		{3, 2, 0x0001, 0x0002, 0x0002, 0x0004, false},
		{0, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, false},
		{-1, 1, 0x0001, 0xFFFF, 0x0001, 0xFFFF, true},
	};
	for (const Case& c : cases)
	{
		b2Filter a, b;
		a.groupIndex = c.groupA;
		a.categoryBits = c.categoryA;
		a.maskBits = c.maskA;
		b.groupIndex = c.groupB;
		b.categoryBits = c.categoryB;
		b.maskBits = c.maskB;
		EXPECT_EQ(FixedTimeInterpolationTest::shouldCollide(a, b), c.collide) << c.groupA << " " << c.groupB;
		// Box2D may hand over a pair in either order, so swapping the filters must not change the
		// answer.
		EXPECT_EQ(FixedTimeInterpolationTest::shouldCollide(b, a), c.collide);
	}
}

TEST_F(DriverFixture, FilterDecidesContactsInTheWorld)
{
	auto driver = makeDriver(60);
	world->setGravity(b2Vec2(0.0f, -10.0f));
	// The ground's top is at y = 5. The boxes start at x = -2 and 2, far enough apart not to
	// disturb each other.
	b2Body* ground = makeBox(world.get(), b2_staticBody, b2Vec2(0.0f, 0.0f), 5.0f);
	b2Body* blocked = makeBox(world.get(), b2_dynamicBody, b2Vec2(-2.0f, 6.0f));
	b2Body* passing = makeBox(world.get(), b2_dynamicBody, b2Vec2(2.0f, 6.0f));
	auto setGroup = [](b2Body* body, int16 group) {
		// Starts from the fixture's present filter so that category and mask keep their values and
		// only the group changes.
		b2Filter filter = body->GetFixtureList()->GetFilterData();
		filter.groupIndex = group;
		body->GetFixtureList()->SetFilterData(filter);
	};
	// 3 & 2 is 2, so the first box lands with its centre half a unit above y = 5. 3 & 4 is 0, so
	// the other falls through; a second of free fall takes it about 5 units down, well below 4.
	setGroup(ground, 3);
	setGroup(blocked, 2);
	setGroup(passing, 4);
	for (int i = 0; i < 60; ++i)
		driver->update(1.0f / 60.0f, 0);
	EXPECT_NEAR(blocked->GetPosition().y, 5.5f, 0.05f);
	EXPECT_LT(passing->GetPosition().y, 4.0f);
}

// Counts destroyed messages. The test never deletes one itself, so a count of 2 shows that the
// queue disposes of what it was given.
int g_deleted = 0;

struct TaggedMessage final : EntityQueueMessage
{
	int tag;
	TaggedMessage(QueueEntity* s, QueueEntity* r, int t) : EntityQueueMessage(s, r), tag(t) {}
	~TaggedMessage() override { ++g_deleted; }
	std::string getType() const override { return "TEST"; }
};

std::vector<int> g_delivered;
// Has to point at the running world before the first message arrives, because the receiver
// dereferences it without a check.
b2World* g_world = nullptr;
bool g_deliveredInsideStep = false;

struct Receiver final : TestObject
{
	explicit Receiver(int type) : TestObject(type) {}
	void handleQueueMessage(EntityQueueMessage* message) override
	{
		// The cast is unchecked and relies on TaggedMessage being the only kind pushed in this
		// test.
		g_delivered.push_back(static_cast<TaggedMessage*>(message)->tag);
		// Box2D keeps the world locked while it steps. The flag stays true once set, so one early
		// delivery is enough to fail the test.
		g_deliveredInsideStep = g_deliveredInsideStep || g_world->IsLocked();
	}
};

/// Pushes two messages on every begin contact, as the game's contact rules do.
struct PushingManager final : ObjectSimmetricContactManager
{
	EntityManager* entities;
	int next = 0;
	explicit PushingManager(EntityManager* e) : entities(e) {}
	void beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact*) override
	{
		// The pair goes out with the roles swapped, so each object receives one message. The first
		// contact gives tags 0 and 1, which makes push order visible on arrival.
		entities->getQueueManager()->push(new TaggedMessage(a, b, next++));
		entities->getQueueManager()->push(new TaggedMessage(b, a, next++));
	}
};

TEST_F(DriverFixture, MessagesQueuedDuringAStepArriveAfterItInPushOrder)
{
	auto driver = makeDriver(60);
	Receiver falling(500), ground(501);
	b2Body* groundBody = makeBox(world.get(), b2_staticBody, b2Vec2(0.0f, 0.0f), 5.0f);
	// The gap to the ground is only 0.1: the top is at 5 and the box reaches down to 5.1. Contact
	// therefore comes within a few steps.
	b2Body* fallingBody = makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 5.6f));
	ground.addBody(groundBody, nullptr);
	falling.addBody(fallingBody, nullptr);
	ground.init();
	falling.init();
	for (b2Body* body : {groundBody, fallingBody})
	{
		// A fresh b2Filter has group 0, which collides with nothing under the bit rule, so both
		// fixtures need a common bit.
		b2Filter filter;
		filter.groupIndex = 1;
		body->GetFixtureList()->SetFilterData(filter);
	}
	auto* manager = new PushingManager(&entities);
	driver->getContactHelper()->registerManager(501, 500, manager);

	g_deleted = 0;
	g_delivered.clear();
	g_world = world.get();
	// Stops at the first frame that produced a contact. The checks below then show that pushing,
	// delivery and deletion all happened within that one update.
	for (int i = 0; i < 60 && manager->next == 0; ++i)
		driver->update(1.0f / 60.0f, 0);
	ASSERT_EQ(manager->next, 2);
	EXPECT_EQ(entities.getQueueManager()->getPendingCount(), 0u);
	EXPECT_EQ(g_deleted, 2);
	EXPECT_EQ(g_delivered, (std::vector<int>{0, 1}));
	EXPECT_FALSE(g_deliveredInsideStep);
}

TEST(ContactHelper, PairKeyIgnoresOrder)
{
	EXPECT_EQ(ObjectPhysicsSimmetricContactHelper::pairKey(47, 104), ObjectPhysicsSimmetricContactHelper::pairKey(104, 47));
	// Both pairs add up to 48, so a key made by simply adding the types would confuse them.
	EXPECT_NE(ObjectPhysicsSimmetricContactHelper::pairKey(1, 47), ObjectPhysicsSimmetricContactHelper::pairKey(2, 46));
}

TEST_F(DriverFixture, JointsGoneWithABodyAreForgottenByTheirOwners)
{
	auto driver = makeDriver(60);
	TestObject a, b;
	b2Body* bodyA = makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
	b2Body* bodyB = makeBox(world.get(), b2_dynamicBody, b2Vec2(2.0f, 0.0f));
	a.addBody(bodyA, nullptr);
	b.addBody(bodyB, nullptr);
	b2DistanceJointDef jd;
	jd.Initialize(bodyA, bodyB, bodyA->GetPosition(), bodyB->GetPosition());
	b2Joint* joint = world->CreateJoint(&jd);
	a.addJoint(joint, nullptr);
	b.addJoint(joint, nullptr);
	a.init();
	b.init();
	// Box2D destroys a body's joints along with it. No update follows, so both owners' entries
	// have to be nulled during this call; the entries stay in place and index 0 remains valid.
	world->DestroyBody(bodyB);
	EXPECT_EQ(a.getJoints()[0].first, nullptr);
	EXPECT_EQ(b.getJoints()[0].first, nullptr);
}

TEST_F(DriverFixture, BodyDestroyedByHandLeavesItsOwnersLists)
{
	auto driver = makeDriver(60);
	TestObject object;
	b2Body* kept = makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
	b2Body* gone = makeBox(world.get(), b2_dynamicBody, b2Vec2(3.0f, 0.0f));
	object.addBody(kept, nullptr);
	object.addBody(gone, nullptr);
	object.addFixture(kept->GetFixtureList(), nullptr);
	object.addFixture(gone->GetFixtureList(), nullptr);
	object.init();
	// Unlike joints, a destroyed body and its fixtures are removed from the owner's lists, not
	// nulled. The other body keeps its place and its record.
	world->DestroyBody(gone);
	ASSERT_EQ(object.getBodies().size(), 1u);
	EXPECT_EQ(object.getBodies()[0].first, kept);
	EXPECT_EQ(object.getAllFixtures(), (std::vector<b2Fixture*>{kept->GetFixtureList()}));
	EXPECT_NE(BodyUserData::of(kept), nullptr);
	// One more frame makes the driver walk the world and its records again, which would trip over
	// anything still pointing at the destroyed body.
	driver->update(1.0f / 60.0f, 0);
}
} // namespace drivertest
