/*
 * Runs platforms, a sliding block and an island through real world steps and compares their times,
 * positions and states with values worked out from the scene. The moving platform gathers its
 * points from bodies of its own object and loops through them. The block and the island slide on
 * prismatic joints between two limits, and both are saved in mid-run and loaded into a freshly
 * built level.
 */
#include "../MachineTestSupport.h"

#include "objects/platforms/BigMovingBlock.h"
#include "objects/platforms/IslandMechanizm.h"
#include "objects/platforms/IslandPrismatic.h"
#include "objects/platforms/MovingPlatform.h"

#include <box2d/b2_prismatic_joint.h>

#include <cmath>

using namespace objecttest;

namespace
{
// The object id gives a point its place in the loop, whatever its place in the scene. The
// properties are JSON text with an optional Speed and Delay.
struct PointSpec
{
	int objectId;
	b2Vec2 at;
	const char* properties;
};

/// A kinematic platform at the origin and its move points, written in the given scene order.
SceneBuilder platformScene(const std::vector<PointSpec>& points, float angle = 0.0f, bool radial = false)
{
	SceneBuilder scene;
	// The planet's centre lies straight below the platform, so upright there means angle 0.
	if (radial)
		scene.setRadialGravity(b2Vec2(0.0f, -30.0f), -10.0f);
	const int main = addObjectBody(scene, 1, b2Vec2(0.0f, 0.0f), "MovingPlatform", 12, "Platform");
	scene.body(main)["angle"] = SceneBuilder::encodeFloat(angle);
	scene.addBox(main, 1.0f, 0.2f);
	for (const PointSpec& point : points)
	{
		// Points share the platform's object name and id and differ by the part name "MovePoint",
		// which is how they belong to it.
		const int body = addObjectBody(scene, 0, point.at, "MovingPlatform", 12,
		                               "Point" + std::to_string(point.objectId), "MovePoint");
		SceneBuilder::setIntProperty(scene.body(body), "ObjectID", point.objectId);
		SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", point.properties);
	}
	return scene;
}
} // namespace

TEST(MovingPlatformTest, LoopsItsPointsInObjectIdOrderWithTheirSpeedsAndDelays)
{
	// Written out of order: the loop follows the ids.
	Level level(platformScene({{3, b2Vec2(4.0f, 4.0f), "{\"Speed\":4.0,\"Delay\":0.0}"},
	                           {1, b2Vec2(0.0f, 0.0f), "{\"Delay\":0.5}"},
	                           {2, b2Vec2(4.0f, 0.0f), "{\"Speed\":2.0,\"Delay\":0.25}"}}));
	auto* platform = level.find<MovingPlatform>("Platform");
	ASSERT_NE(platform, nullptr);
	EXPECT_EQ(platform->getType(), 112);
	EXPECT_FALSE(platform->isStateSaved());
	ASSERT_EQ(platform->getMovePoints().size(), 3u);
	EXPECT_FLOAT_EQ(platform->getMovePoints()[0].speed, 1.0f) << "defaults where the point says nothing";
	EXPECT_FLOAT_EQ(platform->getMovePoints()[1].delay, 0.25f);
	EXPECT_EQ(level.started("MOVING_PLATFORM"), 1);
	b2Body* body = platform->getMainBody();

	// The platform already stands on point 1, so the first leg leads to point 2, and the fourth
	// shows that the loop closes.
	const std::vector<b2Vec2> expected = {b2Vec2(4.0f, 0.0f), b2Vec2(4.0f, 4.0f), b2Vec2(0.0f, 0.0f),
	                                      b2Vec2(4.0f, 0.0f)};
	// The speed is that of the point being approached: 4 m at 2 m/s is 2 s or 120 steps, 4 m at 4
	// m/s is 60, and the diagonal of 5.66 m at the default 1 m/s is about 340.
	const std::vector<int> legSteps = {120, 60, 340, 120};
	for (size_t leg = 0; leg < expected.size(); ++leg)
	{
		int steps = 0;
		// Counts the checks made while waiting; ++steps is never zero here, so the state alone
		// decides. State 1 means waiting at a point.
		ASSERT_TRUE(stepUntil(level, [&] { return ++steps && platform->getState() == 1; }, 1000)) << leg;
		EXPECT_NEAR(steps, legSteps[leg], 3) << "leg " << leg;
		level.steps(1);
		EXPECT_NEAR((body->GetPosition() - expected[leg]).Length(), 0.0f, 0.05f) << "leg " << leg;
		// State 0 is moving. The longest delay, 0.5 s or 30 steps, fits well within the limit of
		// 100.
		ASSERT_TRUE(stepUntil(level, [&] { return platform->getState() == 0; }, 100));
	}
	EXPECT_FLOAT_EQ(body->GetAngularVelocity(), 0.0f) << "no turning without a planet";
	// One start when the level began and one for each of the four departures after a wait.
	EXPECT_EQ(level.started("MOVING_PLATFORM"), 5);
}

TEST(MovingPlatformTest, TurnsUprightOnAPlanetAndStaysStillWithTooFewPoints)
{
	Level planet(platformScene({{1, b2Vec2(0.0f, 0.0f), "{}"}, {2, b2Vec2(0.0f, 1.0f), "{\"Speed\":0.0}"}},
	                           0.5235988f, true));
	auto* turning = planet.find<MovingPlatform>("Platform");
	ASSERT_NE(turning, nullptr);
	planet.steps(1);
	EXPECT_NEAR(turning->getMainBody()->GetAngularVelocity(), -0.5236f, 0.01f) << "30 degrees off: 30 a second back";
	EXPECT_EQ(turning->getState(), 0) << "a point of speed 0 is never reached";
	EXPECT_FLOAT_EQ(turning->getMainBody()->GetLinearVelocity().Length(), 0.0f);

	// Neither no point nor a single one makes a route: the platform does not even go to the lone
	// point at x = 3, and its sound never starts.
	for (const std::vector<PointSpec>& points :
	     {std::vector<PointSpec>{}, std::vector<PointSpec>{{1, b2Vec2(3.0f, 0.0f), "{}"}}})
	{
		Level level(platformScene(points));
		auto* platform = level.find<MovingPlatform>("Platform");
		ASSERT_NE(platform, nullptr);
		level.steps(60);
		EXPECT_FLOAT_EQ(platform->getMainBody()->GetPosition().x, 0.0f);
		EXPECT_EQ(level.started("MOVING_PLATFORM"), 0);
	}
}

namespace
{
SceneBuilder blockScene()
{
	SceneBuilder scene;
	// The joint runs from 0 to 2 with motor speed 3, and the block starts at the lower end.
	addSlider(scene, "BigMovingBlock", 13, "Block", "Block", "BigMovingBlockJoint", 0.0f, 2.0f, 3.0f);
	return scene;
}
} // namespace

TEST(BigMovingBlockTest, MovesEndToEndWaitsAtTheTopAndRunsRandomlyOnItsOwn)
{
	Level level(blockScene());
	auto* block = level.find<BigMovingBlock>("Block");
	ASSERT_NE(block, nullptr);
	EXPECT_EQ(block->getType(), 166);
	EXPECT_EQ(block->state, BigMovingBlock::AtLower);
	// Even a move to the end where it already stands passes through the moving state, which the
	// next step ends.
	block->moveToLowerLimit();
	EXPECT_EQ(block->state, BigMovingBlock::MovingToLower);
	EXPECT_EQ(level.started("BIG_MOVING_BLOCK_ENGINE"), 0) << "already there: no motor, no sound";
	level.steps(1);
	EXPECT_EQ(block->state, BigMovingBlock::AtLower);

	int waited = 0;
	block->onWaitElapsed = [&] { ++waited; };
	block->waitDelay = 0.5f;
	block->moveToUpperLimit();
	EXPECT_EQ(level.started("BIG_MOVING_BLOCK_ENGINE"), 1);
	EXPECT_FLOAT_EQ(block->getJoint()->GetMotorSpeed(), 3.0f);
	ASSERT_TRUE(stepUntil(level, [&] { return block->state == BigMovingBlock::AtUpper; }));
	EXPECT_FLOAT_EQ(progressionOf(level, "BIG_MOVING_BLOCK_ENGINE"), 1.0f);
	// The delay of 0.5 s is 30 steps: after 28 the hook has not run, and after 33 it has run
	// several times.
	level.steps(28);
	EXPECT_EQ(waited, 0);
	level.steps(5);
	EXPECT_GE(waited, 3) << "the hook runs every step once the delay is over";
	EXPECT_EQ(block->state, BigMovingBlock::AtUpper);

	block->automatic = true;
	// With automatic set, this state makes the block pick its next move by itself.
	block->state = BigMovingBlock::ChoosingMove;
	float previous = block->getSpeed();
	int picks = 0;
	for (int i = 0; i < 1200; ++i)
	{
		level.steps(1);
		// A new pick is noticed by its changed speed. The upper bound depends on the speed before
		// it, so previous is updated only after the checks.
		if (block->getSpeed() != previous)
		{
			EXPECT_GE(block->getSpeed(), 1.0f);
			EXPECT_LT(block->getSpeed(), previous + 2.0f);
			EXPECT_GE(block->waitDelay, 2.0f);
			EXPECT_LE(block->waitDelay, 7.0f);
			previous = block->getSpeed();
			++picks;
		}
	}
	// Even a run of 2 m at the lowest speed of 1 and the longest wait of 7 s take 9 s together, so
	// three picks fit into the 20 s stepped here.
	EXPECT_GE(picks, 3) << "it keeps choosing new moves by itself";
}

TEST(BigMovingBlockTest, ALoadedBlockReturnsToItsSavedEnd)
{
	// Declared outside the block so that the save outlives the first level, which is gone before
	// the second is built.
	Json::Value saved;
	{
		Level level(blockScene());
		auto* block = level.find<BigMovingBlock>("Block");
		block->moveToUpperLimit();
		// At speed 3 the way of 2 m takes about 40 steps, so the save falls in mid-run.
		level.steps(10);
		saved = savedState(block);
	}
	EXPECT_EQ(saved, member("State", 1));
	Level level(blockScene());
	auto* block = level.find<BigMovingBlock>("Block");
	loadState(block, saved);
	EXPECT_EQ(block->state, BigMovingBlock::MovingToUpper);
	ASSERT_TRUE(stepUntil(level, [&] { return block->state == BigMovingBlock::AtUpper; }));
	// State 4 is ChoosingMove. Loading it leaves the block as it is rather than starting a random
	// move.
	loadState(block, member("State", 4));
	EXPECT_EQ(block->state, BigMovingBlock::AtUpper) << "a saved choice changes nothing";
}

TEST(IslandTest, TheIslandRideIsSavedAndRestoredFastAndTheMachineryKeepsOnlyItsBodies)
{
	// Builds the same scene twice, once to save from and once to load into.
	const auto scene = [] {
		SceneBuilder scene;
		Slider island = addSlider(scene, "IslandPrismatic", 20, "Island", "Ride", "PrismaticMechanismJoint",
		                          0.0f, 3.0f, 0.0f);
		(void)island;
		const int gear = addObjectBody(scene, 0, b2Vec2(5.0f, 0.0f), "IslandMechanizm", 21, "Machinery");
		scene.addBox(gear, 0.5f, 0.5f);
		return scene;
	};
	Json::Value saved;
	{
		Level level(scene());
		auto* island = level.find<IslandPrismatic>("Island");
		ASSERT_NE(island, nullptr);
		EXPECT_EQ(island->getType(), 196);
		EXPECT_TRUE(island->isStateSaved());
		// The island's states are 4 at the lower end, 0 moving up and 2 at the upper end.
		EXPECT_EQ(savedState(island)["State"], 4);
		island->moveToUpperLimit();
		// At the upward speed of 0.7 these 30 steps cover about 0.35 of the 3 m, so the island is
		// saved while still rising.
		level.steps(30);
		saved = savedState(island);
		auto* machinery = level.find<IslandMechanizm>("Machinery");
		ASSERT_NE(machinery, nullptr);
		EXPECT_EQ(machinery->getType(), 225);
		EXPECT_TRUE(machinery->isStateSaved());
		// The machinery takes part in saving but adds no values of its own, so its state is an
		// empty object.
		EXPECT_EQ(savedState(machinery), Json::Value(Json::objectValue));
	}
	EXPECT_EQ(saved["State"], 0);
	Level level(scene());
	auto* island = level.find<IslandPrismatic>("Island");
	loadState(island, saved);
	// The resumed ride runs at 5 to catch up quickly. This goes to the motor only; getUpSpeed()
	// below still gives 0.7.
	EXPECT_FLOAT_EQ(island->getJoint()->GetMotorSpeed(), 5.0f);
	ASSERT_TRUE(stepUntil(level, [&] { return island->getState() == 2; }));
	EXPECT_FLOAT_EQ(island->getUpSpeed(), 0.7f) << "later runs use the saved speeds";
}
