/*
 * Drives three door objects through small generated scenes and checks their states, motors,
 * sounds, collision bits and saved data. Each test loads a SceneBuilder scene into a Level, finds
 * the object by its body name, then alternates orders with simulated time. In the gate test time
 * passes through play, which updates both skeleton animations, while the house door advances with
 * level.steps. Saved values are fed back through loadState to see which state the object settles
 * in.
 */
#include "../MachineTestSupport.h"

#include "objects/doors/Gate.h"
#include "objects/doors/GearDoor.h"
#include "objects/doors/HouseDoor.h"
#include "player/InventoryObject.h"
#include "world/display/SkeletonAnimationBody.h"

#include <box2d/b2_prismatic_joint.h>

using namespace objecttest;

namespace
{
// Inventory item with empty world-facing methods. It starts InInventory, so a later Hidden or
// InWorld shows that the door handled it.
class ItemDouble final : public InventoryObject
{
public:
	explicit ItemDouble(const std::string& typeName)
	{
		_typeName = typeName;
		_state = InInventory;
	}
	void appear() override {}
	void disappear() override {}
	void stopMotion() override {}
	void placeAt(float, float, float) override {}
};

SceneBuilder gateScene()
{
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Gate", 7, "GateExit");
	Json::Value& fixture = scene.addBox(body, 0.5f, 2.0f);
	setFixturePart(fixture, "Gate", 7, "Main");
	for (const char* name : {"ImageGateBack", "ImageGateForward"})
	{
		Json::Value& image = scene.addImage(body, "", 1.0f, name);
		SceneBuilder::setPart(image, "Gate", 7, name);
		SceneBuilder::setStringProperty(image, "AnimationFile",
		                                writeSkeleton(std::string("Gate") + name,
		                                              {"Closed", "Opening", "Opened", "Closing"}, 0.5f));
	}
	return scene;
}

// Reads the first fixture of the main body, which is enough because gateScene adds a single box.
// The tests take 1 as solid and 0 as passable.
uint16 categoryOf(Gate* gate)
{
	return gate->getMainBody()->GetFixtureList()->GetFilterData().categoryBits;
}

// Updates one image for the whole span, then the other, in frames of 1/60 s. The frame count is
// truncated: 0.3 s gives 18 updates, 0.5 s gives 30.
void play(Gate* gate, float seconds)
{
	for (const char* name : {"ImageGateBack", "ImageGateForward"})
		for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i)
			gate->findSkeletonAnimation(name)->update(1.0f / 60.0f);
}
} // namespace

TEST(GateTest, CollisionSwitchesOnlyWhenARunEndsAndOnlyAClosedGateTakesAKey)
{
	Level level(gateScene());
	auto* gate = level.find<Gate>("GateExit");
	ASSERT_NE(gate, nullptr);
	EXPECT_EQ(gate->getType(), 76);
	gate->setClosed();
	EXPECT_EQ(categoryOf(gate), 1);

	ItemDouble lighter("LIGHTER"), key("KEY"), spare("KEY");
	EXPECT_FALSE(gate->useItem(&lighter));
	EXPECT_TRUE(gate->useItem(&key));
	EXPECT_EQ(key.getState(), Hidden);
	EXPECT_EQ(gate->getState(), 4);
	EXPECT_EQ(level.started("GATES_OPEN_KEY"), 1);
	EXPECT_EQ(level.started("GATES_OPENING"), 1);
	play(gate, 0.3f);
	EXPECT_EQ(categoryOf(gate), 1) << "solid for the whole opening";
	EXPECT_FALSE(gate->useItem(&spare));
	EXPECT_EQ(spare.getState(), InInventory);
	// With the earlier 18 updates this makes 48, or 0.8 s, which is past the end of the opening.
	// The state and the collision bits change together at that point.
	play(gate, 0.5f);
	EXPECT_EQ(gate->getState(), 5);
	EXPECT_EQ(categoryOf(gate), 0);

	gate->close();
	play(gate, 0.3f);
	EXPECT_EQ(categoryOf(gate), 0) << "passable for the whole closing";
	play(gate, 0.5f);
	EXPECT_EQ(gate->getState(), 0);
	EXPECT_EQ(categoryOf(gate), 1);

	EXPECT_EQ(savedState(gate), member("GateState", 0));
	// No animation is played between the load and the check, so the load itself must set the
	// collision bits as well as the state.
	loadState(gate, member("GateState", 5));
	EXPECT_EQ(categoryOf(gate), 0);
	// A saved 2 comes back as 5, so a test must not expect the loaded number to be kept as it is.
	loadState(gate, member("GateState", 2));
	EXPECT_EQ(gate->getState(), 5);
	gate->setStateSaved(false);
	EXPECT_FALSE(gate->isStateSaved());
}

TEST(GearDoorTest, TakesTheGearOnlyWhileBrokenAndGivesItBackOnlyWhileWaiting)
{
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "GearDoor", 7, "Door");
	setFixturePart(scene.addBox(body, 0.5f, 1.0f), "GearDoor", 7, "Main");
	Json::Value& image = scene.addImage(body, "", 1.0f, "GearDoorImage");
	SceneBuilder::setPart(image, "GearDoor", 7, "GearDoorImage");
	SceneBuilder::setStringProperty(image, "AnimationFile", writeSkeleton("GearDoor", {"Broken", "Work", "Wait"}));
	Level level(scene);
	auto* door = level.find<GearDoor>("Door");
	ASSERT_NE(door, nullptr);
	EXPECT_EQ(door->getState(), 0);
	// Both items have the accepted type, so the later refusal of the second one comes from the
	// door's state.
	ItemDouble gear("GAS_WHEEL"), other("GAS_WHEEL");
	EXPECT_FALSE(door->takeBackItem(&gear));
	EXPECT_TRUE(door->useItem(&gear));
	EXPECT_EQ(door->getState(), 2);
	EXPECT_FALSE(door->useItem(&other));
	EXPECT_TRUE(door->takeBackItem(&gear));
	EXPECT_EQ(gear.getState(), InWorld);
	EXPECT_EQ(door->getState(), 0);
	loadState(door, member("State", 2));
	EXPECT_EQ(door->getState(), 2);
}

namespace
{
SceneBuilder houseDoorScene(float speed)
{
	SceneBuilder scene;
	addSlider(scene, "HouseDoor", 18, "HouseDoor", "Door", "HouseDoorJoint", 0.0f, 2.0f, speed);
	return scene;
}
} // namespace

TEST(HouseDoorTest, OpensAndClosesWithItsSoundAndReportsEachEnd)
{
	Level level(houseDoorScene(1.5f));
	auto* door = level.find<HouseDoor>("HouseDoor");
	ASSERT_NE(door, nullptr);
	EXPECT_EQ(door->getType(), 168);
	EXPECT_EQ(door->getState(), 2);
	// The scene asked for 1.5, yet the motor stands still: the door keeps that speed for its
	// ordered runs.
	EXPECT_FLOAT_EQ(door->getJoint()->GetMotorSpeed(), 0.0f);
	int uppers = 0, lowers = 0;
	door->onUpperLimitReached = [&] { ++uppers; };
	door->onLowerLimitReached = [&] { ++lowers; };

	// At the bottom already: no motor, no sound, and the next step reports the end.
	door->moveToLowerLimit();
	EXPECT_EQ(door->getState(), 1);
	EXPECT_EQ(level.started("HOUSE_DOOR"), 0);
	level.steps(1);
	EXPECT_EQ(door->getState(), 3);
	EXPECT_EQ(lowers, 1);

	door->moveToUpperLimit();
	EXPECT_FLOAT_EQ(door->getJoint()->GetMotorSpeed(), 1.5f);
	EXPECT_EQ(level.started("HOUSE_DOOR"), 1);
	EXPECT_FLOAT_EQ(progressionOf(level, "HOUSE_DOOR"), 0.0f);
	// Thirty steps are half a second, at most 0.75 m at 1.5 m/s. The door is therefore reversed in
	// mid-run and the upper hook must stay at 0.
	level.steps(30);
	door->moveToLowerLimit();
	EXPECT_FLOAT_EQ(door->getJoint()->GetMotorSpeed(), -1.5f) << "reversed at once";
	EXPECT_EQ(level.started("HOUSE_DOOR"), 2);
	ASSERT_TRUE(stepUntil(level, [&] { return door->getState() == 3; }));
	EXPECT_EQ(lowers, 2);
	EXPECT_EQ(uppers, 0);
	EXPECT_FLOAT_EQ(progressionOf(level, "HOUSE_DOOR"), 1.0f);
	door->moveToUpperLimit();
	ASSERT_TRUE(stepUntil(level, [&] { return door->getState() == 2; }));
	EXPECT_EQ(uppers, 1);
}

TEST(HouseDoorTest, ARestoredDoorRunsToItsEndFastThenKeepsItsSavedSpeed)
{
	Json::Value saved;
	{
		// The first level lives in its own block and is destroyed before the second is built, so
		// just the JSON carries over.
		Level level(houseDoorScene(0.5f));
		auto* door = level.find<HouseDoor>("HouseDoor");
		door->moveToUpperLimit();
		level.steps(60);
		saved = savedState(door);
	}
	EXPECT_EQ(saved["State"], 0);
	EXPECT_FLOAT_EQ(saved["speed"].asFloat(), 0.5f);

	// A scene speed of 0 shows that the 0.5 checked below comes from the saved data.
	Level level(houseDoorScene(0.0f));
	auto* door = level.find<HouseDoor>("HouseDoor");
	int uppers = 0;
	door->onUpperLimitReached = [&] { ++uppers; };
	loadState(door, saved);
	EXPECT_FLOAT_EQ(door->getJoint()->GetMotorSpeed(), 5.0f);
	EXPECT_FLOAT_EQ(door->getSpeed(), 0.5f);
	// At the restored 5.0 the 2 m rail takes about 24 steps. At the saved 0.5 it would take some
	// 240, far beyond 60.
	ASSERT_TRUE(stepUntil(level, [&] { return door->getState() == 2; }, 60));
	EXPECT_EQ(uppers, 1);
	door->moveToLowerLimit();
	EXPECT_FLOAT_EQ(door->getJoint()->GetMotorSpeed(), -0.5f);
}
