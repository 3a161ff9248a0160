/*
 * Builds small scenes in memory and checks objects that a timed "Repair" animation makes usable
 * for a while. A test loads a scene into a Level, calls repair() and advances the skeleton by
 * hand. The animation's events switch fixture filters on and off, and its end puts the object back
 * into its resting state. The later part runs the same skeleton on a lift, where the repair and a
 * separate motor request together decide whether the cabin is held or falls and crushes. The order
 * matters there: animation first, then a level step, because the joint's motor is checked after
 * stepping.
 */
#include "../ObjectTestSupport.h"
#include "../StandingPlayer.h"

#include "objects/repairables/Ladder.h"
#include "objects/repairables/Level18HouseFloor.h"
#include "objects/repairables/Level18Pavilion.h"
#include "objects/repairables/Lvl19Ladder.h"
#include "world/damage/DamageFixtureItem.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

using namespace objecttest;

namespace
{
// Animations are advanced in steps of this size, so the event at 0.2 s is reached after about 12
// updates.
constexpr float kFrame = 1.0f / 60.0f;

/// "Repair" lasts a second: usable from 0.2 s, breaking again from 0.7 s.
std::string writeRepairSkeleton(bool withEvents = true)
{
	// Each variant gets its own name, so writing one does not overwrite the other's files.
	const std::string name = withEvents ? "RepairSkeleton" : "RepairSkeletonQuiet";
	SkeletonBuilder skeleton;
	skeleton.bone("root").slot("body", "root", "body").region("body", "body", 16, 16);
	skeleton.animation("Broken", 0.5f);
	skeleton.animation("Repair", 1.0f);
	if (withEvents)
	{
		// The two events bound the usable window; the animation runs on for 0.3 s after
		// "Breaking", which lets tests tell "no longer usable" from "repair finished".
		skeleton.event("Repair", "Repaired", 0.2f);
		skeleton.event("Repair", "Breaking", 0.7f);
	}
	skeleton.write(resourceFolder() + "/world/animations/" + name);
	// The result leaves out the "world/animations/" folder the files were written under, since
	// this string goes straight into the AnimationFile property.
	return name + "/skeleton";
}

// Tests fill this by position in braces, so the order of the fields matters: {{{"FloorFixture",
// 8}}, true, false} means one fixture, a main body and no skeleton.
struct Parts
{
	std::vector<std::pair<std::string, uint16_t>> fixtures; // part type name and the scene's category bits
	bool mainBody = true;
	bool skeleton = true;
};

SceneBuilder repairScene(const std::string& key, const std::string& imageName, const Parts& parts)
{
	SceneBuilder scene;
	// Without a main body the same body is added under the part name "Frame", so the object still
	// exists and owns fixtures but has no body in the main role.
	const int body = parts.mainBody ? addObjectBody(scene, 0, b2Vec2(3.0f, 4.0f), key, 9, "Thing")
	                                : addObjectBody(scene, 0, b2Vec2(3.0f, 4.0f), key, 9, "Thing", "Frame");
	for (const auto& fixture : parts.fixtures)
	{
		Json::Value& made = scene.addBox(body, 1.0f, 0.2f);
		// Category, mask 0x00ff and group 3 differ from Box2D's defaults (1, 0xffff, 0), so a test
		// can tell a restored filter from a freshly made one.
		made["filter-categoryBits"] = fixture.second;
		made["filter-maskBits"] = 0x00ff;
		made["filter-groupIndex"] = 3;
		setFixturePart(made, key, 9, fixture.first);
	}
	if (parts.skeleton)
	{
		Json::Value& image = scene.addImage(body, "", 1.0f, imageName);
		SceneBuilder::setPart(image, key, 9, imageName);
		SceneBuilder::setStringProperty(image, "AnimationFile", writeRepairSkeleton());
	}
	return scene;
}

std::string animationOf(RepairableStructure* object)
{
	// A missing skeleton or an empty track 0 gives an empty string, so a comparison with an
	// animation name fails instead of dereferencing null.
	skeleton::TrackEntry* track = object->getSkeleton() ? object->getSkeleton()->getCurrent(0) : nullptr;
	return track ? track->getAnimationName() : std::string();
}

// A fixture counts as switched off when both its category and mask are zero; the group index is
// not looked at.
bool usable(const b2Fixture* fixture)
{
	return fixture->GetFilterData().categoryBits != 0 || fixture->GetFilterData().maskBits != 0;
}

/// Plays the skeleton on for the given time.
void play(RepairableStructure* object, float seconds)
{
	// The small slack absorbs float rounding: 0.3 s is 18 frames, and a sum that ends a hair below
	// 0.3 must not add a 19th. Physics does not advance here, only the skeleton.
	for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame)
		object->getSkeleton()->update(kFrame);
}

// Returns -1 when no REPAIR_OBJECT sound exists, so an expected 0 also proves that the sound was
// created.
float progression(const Level& level)
{
	for (RecordingSound* sound : level.sounds->getSounds())
		if (sound->getId() == "REPAIR_OBJECT")
			return sound->lastParameter("progression");
	return -1.0f;
}
} // namespace

TEST(RepairablesTest, LadderMendsForOneRepairAtATimeAndBreaksAgain)
{
	Level level(repairScene("Ladder", "ImageLadder", {{{"OneSidePlatformMainFixture", 4}}}));
	auto* ladder = level.find<Ladder>("Thing");
	ASSERT_NE(ladder, nullptr);
	EXPECT_EQ(ladder->getType(), 186);
	EXPECT_FALSE(ladder->hasPhysicsState());
	ASSERT_EQ(ladder->getRepairedFixtures().size(), 1u);
	b2Fixture* rung = ladder->getRepairedFixtures()[0];
	EXPECT_EQ(ladder->getRepairState(), 0);
	EXPECT_EQ(animationOf(ladder), "Broken");
	EXPECT_FALSE(usable(rung)) << "a new ladder holds nothing, whatever the scene gave it";
	EXPECT_EQ(ladder->getRepairPosition(), b2Vec2(3.0f, 4.0f));

	// The aura calls every step; only the first starts a repair.
	for (int step = 0; step < 5; ++step)
		ladder->repair();
	EXPECT_EQ(ladder->getRepairState(), 1);
	EXPECT_EQ(animationOf(ladder), "Repair");
	EXPECT_EQ(level.started("REPAIR_OBJECT"), 1);
	EXPECT_FLOAT_EQ(progression(level), 0.0f);

	// At 0.3 s the animation is past "Repaired" (0.2) and before "Breaking" (0.7), so the filter
	// authored in the scene must be back in full.
	play(ladder, 0.3f);
	EXPECT_TRUE(usable(rung));
	EXPECT_EQ(rung->GetFilterData().categoryBits, 4);
	EXPECT_EQ(rung->GetFilterData().maskBits, 0x00ff);
	EXPECT_EQ(rung->GetFilterData().groupIndex, 3);
	// Now 0.8 s in total: "Breaking" has passed and the fixture is off, yet the state stays 1
	// because the animation still has 0.2 s to run.
	play(ladder, 0.5f);
	EXPECT_FALSE(usable(rung));
	EXPECT_FLOAT_EQ(progression(level), 1.0f);
	EXPECT_EQ(ladder->getRepairState(), 1);
	// The total of 1.1 s is beyond the animation's 1 s, and its end is what returns the state to 0
	// and lets repair() work again.
	play(ladder, 0.3f);
	EXPECT_EQ(ladder->getRepairState(), 0);
	ladder->repair();
	EXPECT_EQ(level.started("REPAIR_OBJECT"), 2) << "the next step after the end repairs again";

	// Saved mid-repair and loaded into a repairing ladder: the sound stops, the animation goes on.
	EXPECT_EQ(savedState(ladder), member("State", 1));
	loadState(ladder, member("State", 1));
	EXPECT_EQ(ladder->getRepairState(), 1);
	EXPECT_EQ(animationOf(ladder), "Repair");
	EXPECT_TRUE(ladder->getRepairSound()->isStopped());
	// Loading state 0 during a repair has to switch the animation back too, not just the number.
	loadState(ladder, member("State", 0));
	EXPECT_EQ(ladder->getRepairState(), 0);
	EXPECT_EQ(animationOf(ladder), "Broken");
}

TEST(RepairablesTest, HouseFloorAndPavilionAreMirrorImagesInTheRepairedWindow)
{
	struct Case
	{
		std::string key;
		const char* wall;
		const char* floor;
		// Tells which of the object's two lists holds the floor: the fixtures solid inside the
		// window (repaired) or those solid outside it (broken).
		bool floorSolidInWindow;
		int type;
	};
	const Case cases[] = {{"Level18HouseFloor", "FixtureWall", "FixtureFloor", true, 167},
	                      {"Level18Pavilion", "WallFixture", "FloorFixture", false, 164}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.key);
		// The floor's scene filter is the usable one, also for the walls.
		Level level(repairScene(c.key, "Animation", {{{c.floor, 8}, {c.wall, 2}, {c.wall, 2}}}));
		// Both classes are reached through their common base, so one test body serves the two
		// cases.
		auto* object = dynamic_cast<RepairableStructure*>(level.content->findObjectByName("Thing"));
		ASSERT_NE(object, nullptr);
		EXPECT_EQ(object->getType(), c.type);
		EXPECT_TRUE(object->hasPhysicsState());
		// For the house the floor is in the repaired list and the walls in the broken one; for the
		// pavilion the lists swap.
		auto floors = c.floorSolidInWindow ? object->getRepairedFixtures() : object->getBrokenFixtures();
		auto walls = c.floorSolidInWindow ? object->getBrokenFixtures() : object->getRepairedFixtures();
		ASSERT_EQ(floors.size(), 1u);
		ASSERT_EQ(walls.size(), 2u);
		auto check = [&](bool inWindow) {
			// Equality flips the expectation for the pavilion: inside the window true == false
			// gives false, so its floor is off and its walls are solid.
			const bool floorSolid = inWindow == c.floorSolidInWindow;
			EXPECT_EQ(usable(floors[0]), floorSolid) << "window " << inWindow;
			for (b2Fixture* wall : walls)
			{
				EXPECT_EQ(usable(wall), !floorSolid) << "window " << inWindow;
				if (usable(wall))
				{
					// The walls were authored with category 2, so an 8 shows that they took over
					// the floor's filter.
					EXPECT_EQ(wall->GetFilterData().categoryBits, 8);
				}
			}
		};
		check(false);
		int repaired = 0, breaking = 0;
		// Only the house is given callbacks here; for the pavilion the cast gives null and the
		// counters stay unchecked.
		if (auto* house = dynamic_cast<Level18HouseFloor*>(object))
		{
			house->onRepaired = [&] { ++repaired; };
			house->onBreaking = [&] { ++breaking; };
		}
		object->repair();
		play(object, 0.3f);
		check(true);
		play(object, 0.5f);
		check(false);
		play(object, 0.3f);
		EXPECT_EQ(object->getRepairState(), 0);
		if (c.floorSolidInWindow)
		{
			EXPECT_EQ(repaired, 1);
			EXPECT_EQ(breaking, 1);
		}
		// A saved repair restarts from the beginning.
		play(object, 0.1f);
		loadState(object, member("State", 1));
		EXPECT_EQ(object->getRepairState(), 1);
		EXPECT_EQ(animationOf(object), "Repair");
	}
}

TEST(RepairablesTest, MissingPartsLeaveTheObjectInert)
{
	{
		// No fixture to mend: it logs and never starts a repair.
		Level level(repairScene("Ladder", "ImageLadder", {{}}));
		auto* ladder = level.find<Ladder>("Thing");
		ASSERT_NE(ladder, nullptr);
		ladder->repair();
		EXPECT_EQ(ladder->getRepairState(), 0);
		// A refused repair must also stay silent, so the refusal has to come before the sound
		// starts.
		EXPECT_EQ(level.started("REPAIR_OBJECT"), 0);
	}
	{
		// No skeleton: no repair that could never end.
		Level level(repairScene("Level18Pavilion", "Animation", {{{"FloorFixture", 8}}, true, false}));
		auto* pavilion = level.find<Level18Pavilion>("Thing");
		ASSERT_NE(pavilion, nullptr);
		// The end of the animation brings the state back to 0, so a repair started without a
		// skeleton would remain at 1.
		pavilion->repair();
		EXPECT_EQ(pavilion->getRepairState(), 0);
	}
	{
		// No main body: the ladder is mended from the origin.
		Level level(repairScene("Lvl19Ladder", "ImageLadder", {{{"OneSidePlatformMainFixture", 4}}, false}));
		auto* ladder = level.find<Lvl19Ladder>("Thing");
		ASSERT_NE(ladder, nullptr);
		EXPECT_EQ(ladder->getType(), 171);
		// The scene puts the body at (3, 4), so the origin can only be the fallback for the
		// missing main body.
		EXPECT_EQ(ladder->getRepairPosition(), b2Vec2(0.0f, 0.0f));
		EXPECT_FALSE(usable(ladder->getRepairedFixtures()[0]));
	}
}

#include "app/services/ContentMiss.h"
#include "app/services/PlayReport.h"
#include "objects/repairables/LiftPhantom.h"
#include "support/PlayReportProbe.h"

#include <box2d/b2_prismatic_joint.h>

#include <string>
#include <vector>

namespace
{
/// A lift: a pile (main body) and a cabin on a prismatic joint whose motor the scene enables; the
/// cabin's floor crushes unless told otherwise.
SceneBuilder liftScene(bool crushing = true)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	const int pile = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "LiftPhantom", 12, "Lift");
	const int cabin = addObjectBody(scene, 2, b2Vec2(0.0f, 3.0f), "LiftPhantom", 12, "Cabin", "LiftCabinBody");
	// The flag sits on the cabin's fixture, and passing false produces the harmless cabin of the
	// content miss test.
	SceneBuilder::setBoolProperty(scene.addBox(cabin, 1.0f, 0.2f), "DamageFixture", crushing);
	Json::Value& joint = scene.addJoint("prismatic", pile, cabin);
	joint["name"] = "LiftPileJoint";
	SceneBuilder::setVector(joint, "localAxisA", b2Vec2(0.0f, 1.0f));
	// The anchor equals the cabin's starting place relative to the pile, so the joint begins
	// unstretched.
	SceneBuilder::setVector(joint, "anchorA", b2Vec2(0.0f, 3.0f));
	// The scene turns the motor on deliberately: when a test later finds it off, the lift itself
	// must have done that.
	joint["enableMotor"] = true;
	joint["motorSpeed"] = 1.0;
	joint["maxMotorForce"] = 1000.0;
	SceneBuilder::setPart(joint, "LiftPhantom", 12, "LiftPileJoint");
	const std::string skeleton = writeRepairSkeleton();
	for (const char* name : {"LiftCabinAnimation", "LiftPileAnimation"})
	{
		// The fifth letter picks the body: 'C' in "LiftCabinAnimation" selects the cabin, 'P' in
		// "LiftPileAnimation" the pile.
		Json::Value& image = scene.addImage(name[4] == 'C' ? cabin : pile, "", 1.0f, name);
		SceneBuilder::setPart(image, "LiftPhantom", 12, name);
		SceneBuilder::setStringProperty(image, "AnimationFile", skeleton);
	}
	return scene;
}
} // namespace

TEST(LiftPhantomTest, CabinHoldsOnlyWhileAskedAndMended)
{
	Level level(liftScene());
	auto* lift = level.find<LiftPhantom>("Lift");
	ASSERT_NE(lift, nullptr);
	EXPECT_EQ(lift->getType(), 156);
	ASSERT_NE(lift->getPileJoint(), nullptr);
	// The lift numbers its states the other way round from the ladder: 1 is at rest and 0 is a
	// repair in progress.
	EXPECT_EQ(lift->getState(), 1);
	// A motorState of 1 asks the motor to stay off and 0 asks it to hold, so zero is the active
	// value here as well.
	EXPECT_EQ(lift->motorState, 1);
	level.steps(1);
	EXPECT_FALSE(lift->getPileJoint()->IsMotorEnabled());
	// An unheld cabin falls with doubled gravity; once held, its scale is back at 1.
	EXPECT_FLOAT_EQ(lift->getCabinBody()->GetGravityScale(), 2.0f);

	SkeletonAnimationBody* cabin = lift->findSkeletonAnimation("LiftCabinAnimation");
	// The skeleton is updated before the level in each frame, so an event it fires is already in
	// force when the lift sets its motor in that step.
	auto run = [&](float seconds) {
		for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame)
		{
			cabin->update(kFrame);
			level.steps(1);
		}
	};
	// Asked to stay off, the repair plays but the cabin never holds.
	lift->repair();
	run(0.3f);
	EXPECT_TRUE(lift->isRepaired());
	EXPECT_FALSE(lift->getPileJoint()->IsMotorEnabled());
	lift->motorState = 0;
	// A single frame is enough for the new motorState to reach the joint.
	run(kFrame);
	EXPECT_TRUE(lift->getPileJoint()->IsMotorEnabled());
	EXPECT_FLOAT_EQ(lift->getCabinBody()->GetGravityScale(), 1.0f);
	lift->repair();
	EXPECT_EQ(level.started("REPAIR_OBJECT"), 1) << "no second repair while one runs";
	// About 0.82 s into the repair, past "Breaking": the cabin is dropped although motorState
	// still asks for it to be held.
	run(0.5f);
	EXPECT_FALSE(lift->isRepaired());
	EXPECT_FALSE(lift->getPileJoint()->IsMotorEnabled());
	run(0.4f);
	EXPECT_EQ(lift->getState(), 1);

	Json::Value saved = savedState(lift);
	EXPECT_EQ(saved["State"], 1);
	EXPECT_EQ(saved["MotorState"], 0);
	Json::Value state(Json::objectValue);
	state["State"] = 0;
	state["MotorState"] = 1;
	loadState(lift, state);
	EXPECT_EQ(lift->getState(), 0);
	EXPECT_EQ(lift->motorState, 1);
	// Loading state 0 starts the repair again rather than just noting it, hence the second sound.
	EXPECT_EQ(level.started("REPAIR_OBJECT"), 2);
}

TEST(LiftPhantomTest, ALiftWhoseCabinCannotCrushIsAContentMiss)
{
	for (const bool crushing : {true, false})
	{
		PlayReportProbe report(crushing ? "liftcrushing" : "liftharmless");
		// The probe is created before the level, so misses reported while the scene loads are
		// captured.
		Level level(liftScene(crushing));
		ASSERT_NE(level.find<LiftPhantom>("Lift"), nullptr);
		const std::vector<std::string> misses = PlayReport::get().getMisses();
		EXPECT_EQ(misses.size(), crushing ? 0u : 1u) << (crushing ? "a crushing cabin" : "a harmless cabin");
		// An EXPECT does not end the test, so the empty check keeps front() from being called on
		// an empty list.
		if (!crushing && !misses.empty())
		{
			EXPECT_NE(misses.front().find(ContentMiss::kFixtureFlag), std::string::npos) << misses.front();
		}
	}
}

TEST(LiftPhantomTest, FallingCabinCrushesOnlyAStandingPlayerBelowIt)
{
	SceneBuilder scene = liftScene();
	addPlayer(scene, b2Vec2(10.0f, 0.0f), false);
	// The crate stands where a player would be crushed, so only what it is can spare it.
	const int crate = addObjectBody(scene, 2, b2Vec2(0.0f, 1.0f), "Object", 13, "Crate");
	scene.addBox(crate, 0.3f, 0.3f);
	Level level(scene);
	auto* lift = level.find<LiftPhantom>("Lift");
	ASSERT_NE(lift, nullptr);
	b2Body* cabin = lift->getCabinBody();
	b2Body* body = level.body("Player");
	StandingPlayer standing(body, cabin->GetFixtureList());
	// Builds the touching pair by hand, cabin fixture first. getDamageInfo returns null for no
	// crush, otherwise an object the caller must delete, hence the unique_ptr.
	auto crushes = [&](b2Fixture* touched) {
		DamageFixtureItem item(cabin->GetFixtureList(), touched);
		std::unique_ptr<DamageInfo> info(lift->getDamageInfo(&item));
		if (info)
		{
			EXPECT_EQ(info->getType(), 50);
			EXPECT_FLOAT_EQ(info->getDamage(), 1.0f);
		}
		return info != nullptr;
	};

	// "Below" is measured in the cabin's own frame. Turned by a quarter, the cabin's down (0, -1)
	// points along world (1, 0), so a player at (1, 3) beside a cabin at (0, 3) is below it, and
	// one at (-1, 3) is above.
	const struct
	{
		const char* what;
		b2Vec2 player;
		float cabinAngle;
		bool onGround;
		bool crushed;
	} cases[] = {
		{"standing below", b2Vec2(0.0f, 1.0f), 0.0f, true, true},
		{"below but in the air", b2Vec2(0.0f, 1.0f), 0.0f, false, false},
		{"level with the cabin", b2Vec2(2.0f, 3.0f), 0.0f, true, false},
		{"on top", b2Vec2(0.0f, 5.0f), 0.0f, true, false},
		{"below a cabin turned a quarter", b2Vec2(1.0f, 3.0f), 1.5707964f, true, true},
		{"above a cabin turned a quarter", b2Vec2(-1.0f, 3.0f), 1.5707964f, true, false},
	};
	for (const auto& c : cases)
	{
		cabin->SetTransform(b2Vec2(0.0f, 3.0f), c.cabinAngle);
		body->SetTransform(c.player, 0.0f);
		standing.movement.hitBelow = c.onGround;
		EXPECT_EQ(crushes(body->GetFixtureList()), c.crushed) << c.what;
	}

	// Nothing but the player is ever crushed.
	cabin->SetTransform(b2Vec2(0.0f, 3.0f), 0.0f);
	EXPECT_FALSE(crushes(level.body("Crate")->GetFixtureList()));

	// A cabin held up by the mended lift crushes nobody.
	body->SetTransform(b2Vec2(0.0f, 1.0f), 0.0f);
	standing.movement.hitBelow = true;
	lift->motorState = 0;
	lift->repair();
	// One long update passes the event at 0.2 s. No level step follows, so the answer must come
	// from the repair and motorState directly, not from the cabin's movement.
	lift->findSkeletonAnimation("LiftCabinAnimation")->update(0.3f);
	ASSERT_TRUE(lift->isRepaired());
	EXPECT_FALSE(crushes(body->GetFixtureList()));
	lift->motorState = 1;
	EXPECT_TRUE(crushes(body->GetFixtureList())) << "switched off, the same cabin falls";
}
