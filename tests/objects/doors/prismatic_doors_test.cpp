/*
 * Tests doors and gates that slide on a motorised prismatic joint, from plain runs between the
 * limits to saving, restoring and hurting what they meet. A Rail describes the object, its scene()
 * supplies the scene data, and the Level built from it is stepped until an expected state or for a
 * set time. Hooks write into local vectors and counters, which lets the tests check the order of
 * calls and the state seen inside them. Restored runs are compared with later ordered runs,
 * because the two use different motor speeds.
 */
#include "../mechanisms/RailScene.h"

#include "objects/doors/ArenaDoor.h"
#include "objects/doors/Door.h"
#include "objects/doors/KageDoor.h"
#include "objects/doors/SlowGates.h"
#include "app/services/ContentMiss.h"
#include "app/services/PlayReport.h"
#include "objects/breakables/BreakableBox.h"
#include "objects/pits/Pit.h"
#include "support/PlayReportProbe.h"
#include "world/damage/DamageInfo.h"

#include <box2d/b2_prismatic_joint.h>

#include <memory>
#include <string>
#include <vector>

using namespace objecttest;

namespace
{
// Varies just the type, so that Door and KageDoor can be put on the same rail.
Rail doorRail(const std::string& type = "Door")
{
	return Rail{type, "CaveDoor", "PrismaticMechanismJoint"};
}

// Returns the parameter of the first screech found, or -1 if there is none. The expected values
// are 0 and 1, so a missing sound cannot pass for either.
float screechProgression(const Level& level)
{
	for (RecordingSound* sound : level.sounds->getSounds())
		if (sound->getId() == "SLOW_GATES_SCREECH")
			return sound->lastParameter("progression");
	return -1.0f;
}
} // namespace

TEST(DoorTest, RunsScreechAndCallItsHooksInOrder)
{
	Level level(doorRail().scene());
	auto* door = level.find<Door>("CaveDoor");
	ASSERT_NE(door, nullptr);
	EXPECT_EQ(door->getType(), 174);
	EXPECT_TRUE(door->isStateSaved());
	// A door that has had no order yet saves 4, which differs from 1 while lowering and from 2 and
	// 3 at the ends.
	EXPECT_EQ(savedState(door)["State"].asInt(), 4);

	std::vector<std::string> events;
	// Records the state to prove that it is already 1 when the hook runs.
	door->onMoveToLowerLimit = [&events, door] { events.push_back("move " + std::to_string(door->getState())); };
	door->onStoppedAtLowerLimit = [&events] { events.push_back("stopped"); };
	door->lowerLimitCallback = [&events] { events.push_back("callback"); };
	door->moveToLowerLimit();
	// A repeated order starts the sound and calls the move hook again, but the door still arrives
	// once: one callback, then one stopped hook.
	door->moveToLowerLimit();
	EXPECT_EQ(level.started("SLOW_GATES_SCREECH"), 2);
	EXPECT_FLOAT_EQ(screechProgression(level), 0.0f);
	EXPECT_TRUE(stepUntil(level, [door] { return door->getState() == 3; }));
	EXPECT_EQ(events, (std::vector<std::string>{"move 1", "move 1", "callback", "stopped"}));
	EXPECT_FLOAT_EQ(screechProgression(level), 1.0f);
	EXPECT_EQ(level.sounds->count(RecordingSoundEngine::Call::Stopped, "SLOW_GATES_SCREECH"), 0);

	// At the top already: the run restarts the sound and stops on the next step, with its hook.
	int stoppedUp = 0;
	door->onStoppedAtUpperLimit = [&stoppedUp] { ++stoppedUp; };
	door->moveToUpperLimit();
	EXPECT_TRUE(stepUntil(level, [door] { return door->getState() == 2; }));
	door->moveToUpperLimit();
	level.steps(1);
	EXPECT_EQ(door->getState(), 2);
	EXPECT_EQ(stoppedUp, 2);
}

TEST(DoorTest, AReloadMidRunFinishesFastAndKeepsTheSavedSpeeds)
{
	const struct
	{
		const char* type;
		// Speed of the run that follows a restore. It is negative because the saved run goes down,
		// and its size depends on the type.
		float restoreSpeed;
	} cases[] = {{"Door", -5.0f}, {"KageDoor", -2.7f}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.type);
		SavedObject saved;
		{
			Level level(doorRail(c.type).scene());
			auto* door = level.find<PrismaticMechanism>("CaveDoor");
			ASSERT_NE(door, nullptr);
			door->moveToUpperLimit();
			level.steps(20);
			// The upward run comes first to leave room below. Three steps later the door is still
			// lowering, so state 1 is what gets saved.
			door->moveToLowerLimit();
			level.steps(3);
			saved = saveObject(door);
		}
		Level level(doorRail(c.type).scene());
		auto* door = level.find<PrismaticMechanism>("CaveDoor");
		ASSERT_NE(door, nullptr);
		EXPECT_TRUE(door->isStateSaved());
		int stops = 0;
		// Set before the restore, so that the arrival that ends the restored run is counted; it
		// must come exactly once.
		door->lowerLimitCallback = [&stops] { ++stops; };
		restoreObject(door, saved);
		EXPECT_EQ(door->getState(), 1);
		EXPECT_FLOAT_EQ(door->getJoint()->GetMotorSpeed(), c.restoreSpeed);
		EXPECT_EQ(level.started("SLOW_GATES_SCREECH"), 0) << "a restore runs without the sound";
		EXPECT_TRUE(stepUntil(level, [door] { return door->getState() == 3; }));
		EXPECT_EQ(stops, 1);
		// The fast speed belonged to the restored run alone: the next order uses the door's usual
		// 0.7.
		door->moveToUpperLimit();
		EXPECT_FLOAT_EQ(door->getJoint()->GetMotorSpeed(), 0.7f);
	}
}

TEST(DoorTest, SlidesThroughAPit)
{
	SceneBuilder scene = doorRail().scene();
	const int pit = addObjectBody(scene, 0, b2Vec2(0.0f, -0.6f), "Pit", 3, "PitHole");
	// The pit fills the heights from -0.8 to -0.4, in the path of a door that goes down to -1.
	// Under Box2D's default filtering, fixtures sharing a positive group index collide whatever
	// their masks, so the shared index makes the pit a real obstacle unless the contact is dropped
	// elsewhere.
	scene.addBox(pit, 2.0f, 0.2f)["filter-groupIndex"] = 1;
	scene.fixture(1, 0)["filter-groupIndex"] = 1;
	Level level(scene);
	auto* door = level.find<Door>("CaveDoor");
	ASSERT_NE(door, nullptr);
	ASSERT_NE(level.find<Pit>("PitHole"), nullptr);
	EXPECT_EQ(level.find<Pit>("PitHole")->getType(), 32);
	door->moveToLowerLimit();
	EXPECT_TRUE(stepUntil(level, [door] { return door->getState() == 3; }));
	EXPECT_NEAR(door->getJoint()->GetJointTranslation(), -1.0f, 0.02f);
}

namespace
{
// The limits are -1 and 1 and the scene's motor speed is 0, so the -2.7 and 0.7 seen in the test
// come from the gate itself.
Rail gateRail()
{
	return Rail{"SlowGates", "Gate", "SlowGatesJoint", false, -1.0f, 1.0f, 0.0f};
}

// The caller owns the returned info, hence the unique_ptr. The gate must return one even when it
// is harmless, with damage 0, since the pointer is used unchecked.
float hitOf(SlowGates* gate)
{
	std::unique_ptr<DamageInfo> info(gate->getDamageInfo(nullptr));
	EXPECT_EQ(info->getType(), 18);
	return info->damage;
}
} // namespace

TEST(SlowGatesTest, StartsUpQuietlyAndHurtsOnlyRisingOrUp)
{
	Level level(gateRail().scene());
	auto* gate = level.find<SlowGates>("Gate");
	ASSERT_NE(gate, nullptr);
	EXPECT_EQ(gate->getType(), 163);
	EXPECT_EQ(gate->getState(), 2);
	EXPECT_EQ(level.started("SLOW_GATES_SCREECH"), 0);
	EXPECT_FLOAT_EQ(hitOf(gate), 1.0f);

	gate->moveToLowerLimit();
	EXPECT_FLOAT_EQ(gate->getJoint()->GetMotorSpeed(), -2.7f);
	EXPECT_EQ(level.started("SLOW_GATES_SCREECH"), 1);
	EXPECT_FLOAT_EQ(hitOf(gate), 0.0f);
	EXPECT_TRUE(stepUntil(level, [gate] { return gate->getState() == 3; }));
	EXPECT_FLOAT_EQ(hitOf(gate), 0.0f);
	gate->moveToLowerLimit();
	EXPECT_EQ(level.started("SLOW_GATES_SCREECH"), 1) << "already down: no screech";
	level.steps(1);
	EXPECT_EQ(gate->getState(), 3);

	gate->moveToUpperLimit();
	EXPECT_FLOAT_EQ(hitOf(gate), 1.0f);
	level.steps(10);
	// Ten steps at 0.7 m/s cover about 0.12 m of the 2 m rail, so the gate is saved while still
	// rising.
	const Json::Value saved = savedState(gate);
	EXPECT_EQ(saved["State"].asInt(), 0);

	// Loading the lower end does not place the gate there. It sends it down at the restore speed,
	// and the state is checked after that run.
	loadState(gate, member("State", 3));
	EXPECT_FLOAT_EQ(gate->getJoint()->GetMotorSpeed(), -5.0f);
	EXPECT_TRUE(stepUntil(level, [gate] { return gate->getState() == 3; }));
	gate->moveToLowerLimit();
	gate->moveToUpperLimit();
	EXPECT_FLOAT_EQ(gate->getJoint()->GetMotorSpeed(), 0.7f);
}

namespace
{
/// Gates on their rail between -1 and 1 m, and a box (that breaks at any hit) standing still 0.5 m
/// above or below the gate.
SceneBuilder gatesUnderABox(bool flagged, float boxAt)
{
	SceneBuilder scene = gateRail().scene();
	if (flagged)
		SceneBuilder::setBoolProperty(scene.fixture(1, 0), "DamageFixture", true);
	const int box = addObjectBody(scene, 0, b2Vec2(0.0f, boxAt), "BreacableBox", 9, "Box");
	Json::Value& fixture = scene.addBox(box, 0.3f, 0.3f);
	fixture["filter-groupIndex"] = 1;
	setFixturePart(fixture, "BreacableBox", 9, "Piece");
	SceneBuilder::setBoolProperty(fixture, "Damageable", true);
	return scene;
}
} // namespace

TEST(SlowGatesTest, RisingGatesHurtWhatTheyMeetAndGatesThatCannotHurtAreAContentMiss)
{
	const struct
	{
		const char* what;
		bool flagged;
		bool rising;
		// Each harmless case differs from the first in one respect, either the direction or the
		// flag, so a failure points at its cause.
		bool breaks;
	} cases[] = {
		{"rising into the box", true, true, true},
		{"dropping onto the box", true, false, false},
		{"rising without a damage fixture", false, true, false},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		// Has to exist before the Level, because the miss is recorded while the scene loads: it is
		// read below before anything moves.
		PlayReportProbe report(c.flagged ? "gatesflagged" : "gatesharmless");
		Level level(gatesUnderABox(c.flagged, c.rising ? 0.8f : -0.8f));
		auto* gate = level.find<SlowGates>("Gate");
		auto* box = level.find<BreakableBox>("Box");
		ASSERT_TRUE(gate && box);
		const std::vector<std::string> misses = PlayReport::get().getMisses();
		ASSERT_EQ(misses.size(), c.flagged ? 0u : 1u);
		if (!c.flagged)
		{
			EXPECT_EQ(misses.front(), ContentMiss::format("SlowGates", ContentMiss::kFixtureFlag, "Gate"));
		}
		if (c.rising)
			gate->moveToUpperLimit();
		else
			gate->moveToLowerLimit();
		// The gate meets the box well before its limit; a second more lets any hit arrive.
		level.steps(120);
		EXPECT_EQ(box->isBroken(), c.breaks);
	}
}

namespace
{
Rail arenaRail(float sceneSpeed)
{
	Rail rail{"ArenaDoor", "Arena", "Joint", false, -1.0f, 1.0f, sceneSpeed};
	rail.frameType = "MainBody";
	rail.movingType = "Door";
	return rail;
}
} // namespace

TEST(ArenaDoorTest, ClosesByItselfRisesOnOrderAndHooksSeeTheMovingState)
{
	// Either sign in the scene gives -2 at the start and 2 after raise, so the size of the speed
	// counts and not its sign.
	for (float sceneSpeed : {2.0f, -2.0f})
	{
		SCOPED_TRACE(sceneSpeed);
		Level level(arenaRail(sceneSpeed).scene());
		auto* door = level.find<ArenaDoor>("Arena");
		ASSERT_NE(door, nullptr);
		EXPECT_EQ(door->getType(), 239);
		EXPECT_EQ(door->getState(), 0);
		EXPECT_FLOAT_EQ(door->getJoint()->GetMotorSpeed(), -2.0f);
		std::vector<int> lowerSeen;
		std::vector<int> upperSeen;
		door->onLowerLimitReached = [&lowerSeen, door] { lowerSeen.push_back(door->getState()); };
		door->onUpperLimitReached = [&upperSeen, door] { upperSeen.push_back(door->getState()); };
		// A sixth of a second at 2 m/s is at most 0.33 m, so raise catches the door on its way
		// down and the lower hook stays silent.
		level.steps(10);
		door->raise();
		EXPECT_FLOAT_EQ(door->getJoint()->GetMotorSpeed(), 2.0f);
		EXPECT_TRUE(stepUntil(level, [door] { return door->getState() == 3; }));
		EXPECT_TRUE(lowerSeen.empty());
		// The hook saw 2 although the state is 3 afterwards: it runs before the state changes to
		// its end value.
		EXPECT_EQ(upperSeen, std::vector<int>{2});

		// Restored up: it reports the top again on its first step.
		loadState(door, member("State", 3));
		level.steps(1);
		EXPECT_EQ(upperSeen.size(), 2u);
		loadState(door, member("State", 1));
		EXPECT_TRUE(stepUntil(level, [door] { return door->getState() == 1; }));
		// The hook saw 0, so loading 1 started a downward run and did not simply set the end
		// state.
		EXPECT_EQ(lowerSeen, std::vector<int>{0});
	}
}
