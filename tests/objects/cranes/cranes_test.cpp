/*
 * Crane and BigCrane are run in simulated levels built in code, with state, joint motors, fixture
 * filters, animations and sounds checked along the way. craneScene supplies the crane with a
 * sliding block, and the tests feed it items directly or through a player and LevelInteractions.
 * Item changes start the motor, and the state moves on once stepping has carried the block to an
 * end of its joint. BigCrane has a scene of its own, where two revolute joints turn until a stop
 * angle locks them.
 */
#include "../MachineTestSupport.h"

#include "objects/cranes/BigCrane.h"
#include "objects/cranes/Crane.h"
#include "level/logic/LevelInteractions.h"
#include "objects/items/SpineInventoryObject.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "player/inventory/PlayerInventory.h"
#include "world/display/SpriteBodyImage.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_revolute_joint.h>

using namespace objecttest;

namespace
{
// Stands in for an inventory item without needing a body or a level. It carries just a type name,
// which decides whether the crane accepts it, and starts in the InInventory state; the motion and
// display overrides do nothing.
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

/// A crane whose block slides 0..3 m up its joint, with a wheel fixture and its skeleton.
SceneBuilder craneScene(const std::string& initialState)
{
	SceneBuilder scene;
	const int place = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Crane", 9, "Crane", "BatteryPlace");
	// Box2D never lets fixtures with the same negative group collide, so the base and the block,
	// both in -9, cannot jam against each other while the block slides.
	scene.addBox(place, 0.3f, 0.3f)["filter-groupIndex"] = -9;
	// The wheel gets no filter of its own here, so it starts with the category 1 that the tests
	// read back before a wheel is put in.
	Json::Value& wheel = scene.addCircle(place, 0.3f, 1.0f, b2Vec2(0.0f, 4.0f));
	setFixturePart(wheel, "Crane", 9, "Wheel", "Wheel");
	// Speeds are signed along the joint axis, so the falling speed has to be negative. Over the 3
	// m of travel, 2 m/s takes about 1.5 s up and 4 m/s about 0.75 s down.
	SceneBuilder::setStringProperty(scene.body(place), "CustomProperty",
	                                "{\"State\":\"" + initialState + "\",\"UpSpeed\":2.0,\"UpForce\":100000.0,"
	                                "\"DownSpeed\":-4.0,\"DownForce\":100000.0}");
	const int block = addObjectBody(scene, 2, b2Vec2(2.0f, 0.0f), "Crane", 9, "CraneBlock", "Block");
	scene.addBox(block, 1.0f, 0.5f)["filter-groupIndex"] = -9;
	Json::Value& joint = namedJoint(scene, "prismatic", place, block, "PrismaticJoint", "Crane", 9);
	// With the axis pointing up and the anchor on the block's starting point, the joint
	// translation reads directly as the block's height: 0 at the bottom and 3 at the upper limit.
	SceneBuilder::setVector(joint, "localAxisA", b2Vec2(0.0f, 1.0f));
	SceneBuilder::setVector(joint, "anchorA", b2Vec2(2.0f, 0.0f));
	joint["enableLimit"] = true;
	SceneBuilder::setFloat(joint, "upperLimit", 3.0f);
	Json::Value& image = scene.addImage(place, "", 1.0f, "Crane");
	SceneBuilder::setPart(image, "Crane", 9, "Crane");
	SceneBuilder::setStringProperty(
		image, "AnimationFile",
		writeSkeleton("Crane", {"Broken", "BrokenBattery", "BrokenWheel", "Down", "Up", "Wait"}));
	return scene;
}

// Reads the live filter from the fixture. A category of 0 matches no mask, so such a wheel
// collides with nothing unless a shared positive group forces it.
uint16 wheelCategory(Crane* crane)
{
	return crane->getFixtureByName("Wheel")->GetFilterData().categoryBits;
}

using Call = RecordingSoundEngine::Call;
} // namespace

// Follows the states through a whole cycle: 0 with nothing in, 1 with just the battery, 2 with
// just the wheel, 4 while rising, 5 at the top, 3 while falling and back to 2 at the bottom.
TEST(CraneTest, RunsItsItemSequenceAndStopsAtTheBlockEnds)
{
	Level level(craneScene("BROKEN"));
	auto* crane = level.find<Crane>("Crane");
	ASSERT_NE(crane, nullptr);
	EXPECT_EQ(crane->getType(), 5);
	EXPECT_EQ(crane->getMainBody(), crane->getBodyInfo("BatteryPlace").first);
	SkeletonAnimationBody* skeleton = crane->findSkeletonAnimation("Crane");
	EXPECT_EQ(crane->getState(), 0);
	EXPECT_EQ(animationOf(skeleton), "Broken");
	EXPECT_EQ(wheelCategory(crane), 1) << "the scene filter stays until the wheel goes in";

	ItemDouble battery("CRANE_BATTERY"), wheel("CRANE_WHEEL"), key("KEY");
	// An item of a type the crane does not know is refused, and the next steps still start from
	// state 0.
	EXPECT_FALSE(crane->useItem(&key));
	EXPECT_TRUE(crane->useItem(&battery));
	EXPECT_EQ(crane->getState(), 1);
	EXPECT_TRUE(crane->takeBackItem(&battery)) << "a battery comes out of a crane still missing its wheel";
	EXPECT_EQ(crane->getState(), 0);
	EXPECT_TRUE(crane->useItem(&wheel));
	EXPECT_EQ(crane->getState(), 2);
	EXPECT_TRUE(crane->isWheelInPlace());
	EXPECT_EQ(wheelCategory(crane), 0);

	// The battery is the second of the two items, so this call also starts the motor: the state
	// skips straight to 4 and the engine sound begins at progression 0, reaching 1 at the top.
	EXPECT_TRUE(crane->useItem(&battery));
	EXPECT_EQ(crane->getState(), 4);
	EXPECT_EQ(animationOf(skeleton), "Up");
	EXPECT_EQ(level.started("ENGINE"), 1);
	EXPECT_FLOAT_EQ(progressionOf(level, "ENGINE"), 0.0f);
	ASSERT_TRUE(stepUntil(level, [&] { return crane->getState() == 5; }));
	EXPECT_NEAR(crane->getJoint()->GetJointTranslation(), 3.0f, 0.011f);
	EXPECT_FLOAT_EQ(progressionOf(level, "ENGINE"), 1.0f);

	// Out comes the battery: the block drops; put back while it falls, it rises at once.
	EXPECT_TRUE(crane->takeBackItem(&battery));
	EXPECT_EQ(crane->getState(), 3);
	EXPECT_EQ(level.started("CRANE_BLOCK_MOVING_DOWN"), 1);
	// A few steps let the fall get under way, so that the battery has a moving block to turn round
	// instead of one resting at the top.
	level.steps(5);
	EXPECT_TRUE(crane->useItem(&battery));
	EXPECT_EQ(crane->getState(), 4);
	ASSERT_TRUE(stepUntil(level, [&] { return crane->getState() == 5; }));
	EXPECT_TRUE(crane->takeBackItem(&battery));
	ASSERT_TRUE(stepUntil(level, [&] { return crane->getState() == 2; }));
	EXPECT_NEAR(crane->getJoint()->GetJointTranslation(), 0.0f, 0.011f);
	// The block was sent down twice, but the first fall was cut short by the battery, so just the
	// second one ends in a hit.
	EXPECT_EQ(level.started("CRANE_BLOCK_HIT"), 1);
	EXPECT_EQ(animationOf(skeleton), "BrokenWheel");
}

TEST(CraneTest, RefusedWheelStillSwitchesItsFixtureAndStateRoundTripsMidMotion)
{
	// Declared outside the inner scope so that the saved state outlives the first level and can be
	// loaded into a fresh one.
	Json::Value saved;
	{
		Level level(craneScene("WAIT"));
		auto* crane = level.find<Crane>("Crane");
		ASSERT_NE(crane, nullptr);
		EXPECT_EQ(crane->getState(), 5);
		EXPECT_FLOAT_EQ(crane->getJoint()->GetMotorSpeed(), 2.0f) << "a waiting crane holds its block up";
		// Loading the flag as false puts the wheel's filter back to category 1 and group 1, which
		// gives the refused wheel below something visible to change.
		loadState(crane, member("_useWheel", false));
		EXPECT_EQ(wheelCategory(crane), 1);
		EXPECT_EQ(crane->getFixtureByName("Wheel")->GetFilterData().groupIndex, 1);
		ItemDouble wheel("CRANE_WHEEL"), battery("CRANE_BATTERY");
		// A false result does not mean that nothing happened: the waiting crane declines the item,
		// yet the wheel flag and the fixture filter still change.
		EXPECT_FALSE(crane->useItem(&wheel));
		EXPECT_TRUE(crane->isWheelInPlace());
		EXPECT_EQ(wheelCategory(crane), 0);
		EXPECT_FALSE(crane->takeBackItem(&battery)) << "nothing to take back that was never put in";

		// The fall has to begin near the top, so that ten steps later the block is still on its
		// way and the save records 3 rather than a resting state.
		ASSERT_TRUE(stepUntil(level, [&] { return crane->getJoint()->GetJointTranslation() > 2.99f; }));
		crane->moveDown();
		level.steps(10);
		saved = savedState(crane);
	}
	Json::Value expected(Json::objectValue);
	expected["State"] = 3;
	expected["_useWheel"] = true;
	// Comparing whole objects also pins the set of keys: an extra saved field would fail here.
	EXPECT_EQ(saved, expected);

	Level level(craneScene("BROKEN"));
	auto* crane = level.find<Crane>("Crane");
	// The fresh crane starts at 0 with no wheel. Loading State 3 sets the wheel and the downward
	// motor speed but leaves getState at 0, so the motor is what shows that the fall was resumed.
	loadState(crane, saved);
	EXPECT_TRUE(crane->isWheelInPlace());
	EXPECT_EQ(wheelCategory(crane), 0);
	EXPECT_FLOAT_EQ(crane->getJoint()->GetMotorSpeed(), -4.0f) << "a loaded fall drives the block down";
	EXPECT_EQ(crane->getState(), 0) << "a loaded run keeps the state it had";
	// An unknown name falls back to 0, the same state that BROKEN gives.
	EXPECT_EQ(Crane::stateForName("SIDEWAYS"), 0);
}

TEST(BigCraneTest, TurnsItsWheelsAndLocksThemPastTheStopAngle)
{
	SceneBuilder scene;
	const int main = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "BigCrane", 11, "BigCrane");
	scene.addBox(main, 1.0f, 0.3f)["filter-groupIndex"] = -11;
	Json::Value& image = scene.addImage(main, writePicture("big_crane", 32, 16), 1.0f, "MainImage");
	SceneBuilder::setPart(image, "BigCrane", 11, "MainImage");
	for (const char* name : {"LeftWheelMotor", "RightWheelMotor"})
	{
		const int wheel = addObjectBody(scene, 2, b2Vec2(0.0f, 0.0f), "BigCrane", 11, std::string(name) + "Wheel", "Wheel");
		// Both wheels sit at the origin, on top of each other and of the main body; the shared
		// negative group keeps them from colliding.
		scene.addCircle(wheel, 0.4f)["filter-groupIndex"] = -11;
		Json::Value& joint = namedJoint(scene, "revolute", main, wheel, name, "BigCrane", 11);
		// Limits start enabled, so the check after turnForward proves that the turn releases them.
		// A limit left on would hold the wheel back.
		joint["enableLimit"] = true;
		SceneBuilder::setFloat(joint, "maxMotorTorque", 1.0e5f);
	}
	Level level(scene);
	auto* crane = level.find<BigCrane>("MainImage");
	ASSERT_NE(crane, nullptr);
	EXPECT_EQ(crane->getType(), 68);
	EXPECT_FALSE(crane->isStateSaved());
	EXPECT_EQ(crane->getMainNode(), static_cast<engine::Node*>(crane->findSprite("MainImage")));

	crane->turnForward();
	EXPECT_FALSE(crane->getLeftJoint()->IsLimitEnabled());
	EXPECT_FLOAT_EQ(crane->getRightJoint()->GetMotorSpeed(), 2.0f);
	// The predicate calls customUpdate itself, because that is where the angle is compared with
	// the stop and the state becomes 2.
	ASSERT_TRUE(stepUntil(level, [&] {
		crane->customUpdate(1.0f / 60.0f);
		return crane->getState() == 2;
	}));
	const float angle = crane->getLeftJoint()->GetJointAngle();
	EXPECT_GE(angle, 7.8539815f);
	EXPECT_TRUE(crane->getLeftJoint()->IsLimitEnabled());
	EXPECT_FALSE(crane->getLeftJoint()->IsMotorEnabled());
	// Both limits are set to the angle actually reached, which freezes the wheel where it is. At 2
	// rad/s a 1/60 s step turns about 0.03 rad, so that angle may lie slightly past the stop.
	EXPECT_FLOAT_EQ(crane->getLeftJoint()->GetLowerLimit(), angle);
	EXPECT_FLOAT_EQ(crane->getLeftJoint()->GetUpperLimit(), angle);

	// Already past the stop: a new forward turn locks on the next check.
	crane->turnForward();
	crane->customUpdate(1.0f / 60.0f);
	EXPECT_EQ(crane->getState(), 2);
	crane->turnBackward();
	EXPECT_FALSE(crane->getLeftJoint()->IsLimitEnabled());
	EXPECT_FLOAT_EQ(crane->getLeftJoint()->GetMotorSpeed(), -2.0f);
	// The way back from 7.85 to -2.55 is about 10.4 rad, or 5.2 s at 2 rad/s. That is some 312
	// steps of 1/60 s, well inside the cap of 900.
	ASSERT_TRUE(stepUntil(level, [&] {
		crane->customUpdate(1.0f / 60.0f);
		return crane->getState() == 2;
	}, 900));
	EXPECT_LE(crane->getLeftJoint()->GetJointAngle(), -2.5481806f);
}

TEST(CraneTest, ThePlayersActionTakesTheBatteryOutAndTheBlockComesDown)
{
	// The scene says the crane holds its battery and its wheel; the player stands at its zone.
	SceneBuilder scene = craneScene("BROKEN");
	addGamePlayer(scene, -1.0f);
	addPickUpItem(scene, 20, "Battery", b2Vec2(10.0f, 5.0f), "InWorld", "CRANE_BATTERY");
	addPickUpItem(scene, 21, "Wheel", b2Vec2(12.0f, 5.0f), "InWorld", "CRANE_WHEEL");
	// The number at the end of each GUID must match the id given to addPickUpItem above. Both
	// items are marked as used, but just the battery has the action "All", which is what lets it
	// be taken out again.
	addInteractionZone(scene, 0, "Crane", 9, R"({"Type": "Inventory", "InteractionInventoryObjects": [
		{"GUID": "SpineInventoryObject_20", "Action": "All", "IsUsed": true},
		{"GUID": "SpineInventoryObject_21", "Action": "Apply", "IsUsed": true}]})", 1.5f, 1.0f, b2Vec2(-1.0f, 1.35f));
	Level level(scene, {}, "crane_reach.json");
	auto* crane = level.find<Crane>("Crane");
	auto* player = level.find<Player>("Player");
	auto* battery = level.find<SpineInventoryObject>("Battery");
	auto* wheel = level.find<SpineInventoryObject>("Wheel");
	ASSERT_NE(crane, nullptr);
	ASSERT_NE(player, nullptr);
	ASSERT_NE(battery, nullptr);
	ASSERT_NE(wheel, nullptr);
	LevelInteractions interactions(player, level.world);
	// setup applies the items marked as used: the crane was built BROKEN, and after this call it
	// is already rising with both items hidden, without any action by the player.
	interactions.setup();
	EXPECT_EQ(battery->getState(), Hidden);
	EXPECT_EQ(wheel->getState(), Hidden);
	EXPECT_EQ(crane->getState(), 4) << "battery and wheel in: the block rises";
	ASSERT_TRUE(stepUntil(level, [&] { return crane->getState() == 5; }));

	// Nothing holds the player up here: it comes back to the crane's zone to act.
	player->setTransform(-1.0f, 1.35f, 0.0f);
	// Fires the hook for the moment of action directly, so the test need not play the player's
	// animation up to that point.
	player->fireHook(Player::onActionMoment);
	EXPECT_EQ(crane->getState(), 3);
	EXPECT_EQ(battery->getState(), InInventory);
	EXPECT_FALSE(crane->isItemUsed(battery));
	EXPECT_EQ(wheel->getState(), Hidden) << "the wheel is only ever applied";
	ASSERT_TRUE(stepUntil(level, [&] { return crane->getState() == 2; }));
	EXPECT_NEAR(crane->getJoint()->GetJointTranslation(), 0.0f, 0.011f);

	// Nothing more to give: a second Action changes nothing.
	player->setTransform(-1.0f, 1.35f, 0.0f);
	player->fireHook(Player::onActionMoment);
	EXPECT_EQ(crane->getState(), 2);
	// The one held item is the battery from the first Action; the second neither puts it back into
	// the crane nor hands out the wheel.
	EXPECT_EQ(interactions.getInventory()->countHeldItems(), 1);
}
