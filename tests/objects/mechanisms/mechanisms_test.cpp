/*
 * Builds small gravity-free or planet-like scenes around one joint, loads them into a Level and
 * checks how each mechanism reacts to orders, limits, power, items and reloads. Scenes come from
 * mechanismScene or from a Rail, whose name and part types decide which body the object is found
 * by. A test orders a move, reads the motor speed set at once, then steps the world, since
 * arrival, callbacks and contact flags change during steps. Reload tests keep a SavedObject
 * outside the first level's scope and restore it into a second level built from the same scene.
 */
#include "RailScene.h"

#include "creatures/headless/Headless.h"
#include "objects/mechanisms/HousePiles.h"
#include "objects/mechanisms/PlayerPlatform.h"
#include "objects/mechanisms/PrismaticCoffin.h"
#include "objects/mechanisms/PrismaticMechanism.h"
#include "objects/mechanisms/PrismaticMotorsPlatform.h"
#include "objects/mechanisms/Pusher.h"
#include "objects/mechanisms/RevoluteMotors.h"
#include "objects/switches/PrismaticButton.h"
#include "player/InventoryObject.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_revolute_joint.h>

#include <box2d/b2_prismatic_joint.h>

#include <cmath>

using namespace objecttest;

namespace
{
/// A slider on a vertical rail from -1 to +1 m under a strong motor, no gravity.
SceneBuilder mechanismScene(const std::string& properties = std::string(),
                            const std::string& baseType = "PrismaticMechanism", float lower = -1.0f, float upper = 1.0f,
                            const b2Vec2& at = b2Vec2(0.0f, 0.0f), const b2Vec2& axis = b2Vec2(0.0f, 1.0f))
{
	// The joint runs from the frame to the slider, so a positive translation moves the slider
	// along the axis and a positive motor speed drives it towards the upper limit. Both boxes
	// share filter group -1: Box2D lets no two fixtures of the same negative group collide, so the
	// overlapping boxes do not push each other along the rail.
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, 0.0f));
	const int base = addObjectBody(scene, 0, at, baseType, 7, "MechanismFrame", "Frame");
	scene.addBox(base, 0.2f, 0.2f)["filter-groupIndex"] = -1;
	const int slider =
		addObjectBody(scene, 2, at, baseType, 7, "Mechanism", "MainBody");
	scene.addBox(slider, 0.5f, 0.2f)["filter-groupIndex"] = -1;
	if (!properties.empty())
		SceneBuilder::setStringProperty(scene.body(slider), "CustomProperty", properties);
	Json::Value& rail = scene.addJoint("prismatic", base, slider);
	rail["name"] = "PrismaticMechanismJoint";
	SceneBuilder::setPart(rail, baseType, 7, "Joint");
	SceneBuilder::setVector(rail, "localAxisA", axis);
	rail["enableLimit"] = true;
	SceneBuilder::setFloat(rail, "lowerLimit", lower);
	SceneBuilder::setFloat(rail, "upperLimit", upper);
	rail["enableMotor"] = true;
	SceneBuilder::setFloat(rail, "maxMotorForce", 10000.0f);
	SceneBuilder::setFloat(rail, "motorSpeed", 0.25f);
	return scene;
}

// Looks up the slider's name, since the slider is the MainBody here; the frame is called
// MechanismFrame.
PrismaticMechanism* mechanismOf(const Level& level)
{
	return level.find<PrismaticMechanism>("Mechanism");
}

/// Steps until the state changes from the given one (at most ten seconds).
int stepWhile(Level& level, PrismaticMechanism* mechanism, int state)
{
	// The cap keeps a run that never ends from hanging the test. Reaching 600 raises no failure
	// here, so callers check the state afterwards.
	int steps = 0;
	while (mechanism->getState() == state && steps < 600)
	{
		level.steps(1);
		++steps;
	}
	return steps;
}
} // namespace

// The state numbers used in these tests are 4 before any order, 0 moving up, 1 moving down, 2 at
// the upper limit and 3 at the lower one. From the middle of the rail the upward metre at 0.7 m/s
// takes about 86 steps, and the two metres down at 2.7 m/s about 45, both well inside the cap of
// stepWhile.
TEST(PrismaticMechanismTest, DefaultsAndRunsStopAtTheLimits)
{
	Level level(mechanismScene());
	PrismaticMechanism* mechanism = mechanismOf(level);
	ASSERT_NE(mechanism, nullptr);
	ASSERT_NE(mechanism->getJoint(), nullptr);
	EXPECT_EQ(mechanism->getType(), 175);
	EXPECT_FALSE(mechanism->isStateSaved());
	EXPECT_FLOAT_EQ(mechanism->getDownSpeed(), -2.7f);
	EXPECT_FLOAT_EQ(mechanism->getUpSpeed(), 0.7f);
	EXPECT_EQ(mechanism->getState(), 4);

	int calls = 0;
	// Set before the upward run, so the same counter proves both that the upper end leaves it at 0
	// and that the lower end raises it to 1.
	mechanism->lowerLimitCallback = [&calls] { ++calls; };
	mechanism->moveToUpperLimit();
	EXPECT_FLOAT_EQ(mechanism->getJoint()->GetMotorSpeed(), 0.7f);
	stepWhile(level, mechanism, 0);
	EXPECT_EQ(mechanism->getState(), 2);
	EXPECT_FLOAT_EQ(mechanism->getJoint()->GetMotorSpeed(), 0.0f);
	EXPECT_GE(mechanism->getJoint()->GetJointTranslation(), 1.0f - 0.01f);
	EXPECT_EQ(calls, 0) << "an upward run calls no callback";

	mechanism->moveToLowerLimit();
	EXPECT_FLOAT_EQ(mechanism->getJoint()->GetMotorSpeed(), -2.7f);
	stepWhile(level, mechanism, 1);
	EXPECT_EQ(mechanism->getState(), 3);
	EXPECT_EQ(calls, 1);
	// Half a second more at rest on the limit: an end test that fired in each step while the
	// slider lies there would raise the count again.
	level.steps(30);
	EXPECT_EQ(calls, 1);
	EXPECT_NEAR(mechanism->getJoint()->GetJointTranslation(), -1.0f, 0.02f);
}

// A slider pressed on a limit by its motor against its weight comes to rest a rounding error
// short of it, the more so far from the world's origin on a slanted rail; the run must still end
// there (a door or a house lifted on its lower limit round a planet).
TEST(PrismaticMechanismTest, ARunAgainstItsWeightStillEndsAtTheLimit)
{
	// Numbers the twelve combinations of rail length and angle, so that a failing callback count
	// can be traced to its case.
	int index = 0;
	for (const float lower : {-3.2f, -2.6f, -1.7f})
		for (const float polar : {30.0f, 110.0f, 199.0f, 226.0f})
		{
			const float radians = polar * 3.14159265f / 180.0f;
			// The unit vector away from the origin. The slider starts 31 m out and the axis points
			// inwards, so a negative translation lifts it against the gravity of 10 set below. At
			// 30 degrees up is about (0.87, 0.5), the start about (26.8, 15.5), and the lower
			// limit of -3.2 lies 34.2 m from the origin.
			const b2Vec2 up(std::cos(radians), std::sin(radians));
			SceneBuilder scene = mechanismScene(std::string(), "PrismaticMechanism", lower, 0.0f, 31.0f * up, -up);
			scene.setGravity(-10.0f * up);
			// A new level for each case, so neither the state nor the position of the previous run
			// carries over.
			Level level(scene);
			PrismaticMechanism* mechanism = mechanismOf(level);
			ASSERT_NE(mechanism, nullptr);
			int calls = 0;
			mechanism->lowerLimitCallback = [&calls] { ++calls; };
			mechanism->moveToLowerLimit();
			stepWhile(level, mechanism, 1);
			EXPECT_EQ(mechanism->getState(), 3) << "case " << index << ": rail to " << lower << " at " << polar;
			EXPECT_EQ(calls, 1) << "case " << index;
			++index;
		}
}

// Fixes the order at the lower end: the callback runs while the state is still 1, and the change
// to 3 follows. Code in a callback that reads the state depends on this.
TEST(PrismaticMechanismTest, LowerLimitCallbackRunsBeforeTheEndHandler)
{
	Level level(mechanismScene("{\"DownSpeed\": -4.0, \"UpSpeed\": 1.5}"));
	PrismaticMechanism* mechanism = mechanismOf(level);
	ASSERT_NE(mechanism, nullptr);
	EXPECT_FLOAT_EQ(mechanism->getDownSpeed(), -4.0f);
	EXPECT_FLOAT_EQ(mechanism->getUpSpeed(), 1.5f);
	std::vector<int> statesSeen;
	// Records the state at the moment of the call. Comparing the whole list with {1} then checks
	// the number of calls and their timing together.
	mechanism->lowerLimitCallback = [mechanism, &statesSeen] { statesSeen.push_back(mechanism->getState()); };
	mechanism->moveToLowerLimit();
	stepWhile(level, mechanism, 1);
	level.steps(20);
	EXPECT_EQ(statesSeen, std::vector<int>{1}) << "once, while still moving down";
	EXPECT_EQ(mechanism->getState(), 3);
}

// A load does not put the slider at an end directly. A saved 2 or 3 becomes a run towards that end
// at 5 m/s, in state 0 or 1, and the usual arrival sets the final state.
TEST(PrismaticMechanismTest, SaveAndFastRestoreThenSavedSpeeds)
{
	Level level(mechanismScene());
	PrismaticMechanism* mechanism = mechanismOf(level);
	ASSERT_NE(mechanism, nullptr);
	// Never moved: saved as 4 and loading it leaves the scene's motor alone.
	Json::Value idle = savedState(mechanism);
	EXPECT_EQ(idle["State"].asInt(), 4);
	loadState(mechanism, idle);
	EXPECT_EQ(mechanism->getState(), 4);
	// 0.25 is the motor speed mechanismScene wrote into the joint, so neither construction nor
	// loading state 4 has touched the motor.
	EXPECT_FLOAT_EQ(mechanism->getJoint()->GetMotorSpeed(), 0.25f);

	mechanism->moveToUpperLimit();
	level.steps(20);
	Json::Value midway = savedState(mechanism);
	EXPECT_EQ(midway["State"].asInt(), 0);
	EXPECT_FLOAT_EQ(midway["downSpeed"].asFloat(), -2.7f);
	EXPECT_FLOAT_EQ(midway["_upSpeed"].asFloat(), 0.7f);

	// Resting at the top when saved: the load runs up at 5 and stops there.
	loadState(mechanism, member("State", 2));
	EXPECT_EQ(mechanism->getState(), 0);
	EXPECT_FLOAT_EQ(mechanism->getJoint()->GetMotorSpeed(), 5.0f);
	stepWhile(level, mechanism, 0);
	EXPECT_EQ(mechanism->getState(), 2);
	// The restore speed of 5 belongs to that one run: the next order uses the ordinary down speed
	// again.
	mechanism->moveToLowerLimit();
	EXPECT_FLOAT_EQ(mechanism->getJoint()->GetMotorSpeed(), -2.7f);

	// The saved keys are downSpeed and _upSpeed, spelt differently from the properties DownSpeed
	// and UpSpeed. The restoring run ignores the loaded -1.25 and goes at -5, while the later
	// upward order shows that the loaded 0.5 was taken over.
	Json::Value down = member("State", 3);
	down["downSpeed"] = -1.25;
	down["_upSpeed"] = 0.5;
	loadState(mechanism, down);
	EXPECT_FLOAT_EQ(mechanism->getJoint()->GetMotorSpeed(), -5.0f);
	stepWhile(level, mechanism, 1);
	EXPECT_EQ(mechanism->getState(), 3);
	mechanism->moveToUpperLimit();
	EXPECT_FLOAT_EQ(mechanism->getJoint()->GetMotorSpeed(), 0.5f);

	// Out of range or of the wrong type: state and motor stay.
	for (const Json::Value& bad : {member("State", 7), member("State", "up"), Json::Value("junk")})
	{
		// The expected 0 and 0.5 are left from the upward order just above. The three inputs are a
		// number outside the states, a string in place of a number, and a value that is not an
		// object at all.
		loadState(mechanism, bad);
		EXPECT_EQ(mechanism->getState(), 0);
		EXPECT_FLOAT_EQ(mechanism->getJoint()->GetMotorSpeed(), 0.5f);
	}
}

TEST(PrismaticMechanismTest, WithoutItsJointItStaysStill)
{
	SceneBuilder scene = mechanismScene();
	// The mechanism finds its rail by the joint's name, so renaming it leaves getJoint null
	// although the joint still exists in the world.
	scene.joint(0)["name"] = "SomethingElse";
	Level level(scene);
	PrismaticMechanism* mechanism = mechanismOf(level);
	ASSERT_NE(mechanism, nullptr);
	EXPECT_EQ(mechanism->getJoint(), nullptr);
	mechanism->moveToLowerLimit();
	level.steps(10);
	// The order is still recorded as state 1, but without a joint there is no translation to
	// compare with a limit, so the run does not end.
	EXPECT_EQ(mechanism->getState(), 1);
	// There is nothing to read back here; the load passes if it gets through without a joint to
	// drive.
	loadState(mechanism, member("State", 2));
}

// Wrong types are passed over value by value: a string and an array in the properties leave both
// defaults, and a string in a saved state leaves the current speed even when the State beside it
// is valid.
TEST(PrismaticMechanismTest, SpeedsOfTheWrongTypeKeepTheDefaults)
{
	Level level(mechanismScene("{\"DownSpeed\": \"fast\", \"UpSpeed\": [1]}"));
	PrismaticMechanism* mechanism = mechanismOf(level);
	ASSERT_NE(mechanism, nullptr);
	EXPECT_FLOAT_EQ(mechanism->getDownSpeed(), -2.7f);
	EXPECT_FLOAT_EQ(mechanism->getUpSpeed(), 0.7f);
	Json::Value junk = member("State", 1);
	junk["downSpeed"] = "slow";
	loadState(mechanism, junk);
	EXPECT_FLOAT_EQ(mechanism->getDownSpeed(), -2.7f);
}

namespace
{
// The smallest concrete item: it has a type name, counts as being in the inventory, and has empty
// bodies for the scene operations. Tests hand it to useItem without loading an item from a scene.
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

// Keeps Rail's default limits of -1 and 1. The frame is not the MainBody, so addTo writes these
// properties on the moving body, which also carries the name Piles.
Rail housePilesRail()
{
	Rail rail{"HousePiles", "Piles", "PrismaticMechanismJoint"};
	rail.properties = "{\"DownSpeed\": -3.0, \"UpSpeed\": 3.0}";
	return rail;
}
} // namespace

// Two numbers work together. The anim state is 0 while broken, 2 while waiting and 1 while
// working; the state is the mechanism's own, starting at 2 as if at the upper limit. An order
// passes only with anim state 2 and power, and it sets both.
TEST(HousePilesTest, MoveOnlyWhenRepairedWaitingAndPowered)
{
	Level level(housePilesRail().scene());
	auto* piles = level.find<HousePiles>("Piles");
	ASSERT_NE(piles, nullptr);
	EXPECT_EQ(piles->getType(), 184);
	EXPECT_TRUE(piles->isStateSaved());
	EXPECT_EQ(piles->getAnimState(), 0);
	EXPECT_EQ(piles->getState(), 2);
	b2PrismaticJoint* joint = piles->getJoint();

	// Power is on first, so the refusal that follows can come only from the piles being broken.
	piles->powered = true;
	piles->moveToLowerLimit();
	EXPECT_EQ(piles->getState(), 2) << "broken piles ignore the lever";
	EXPECT_TRUE(piles->onItemUse());
	EXPECT_EQ(piles->getAnimState(), 2);
	EXPECT_FALSE(piles->onItemUse()) << "a second item is refused";

	piles->powered = false;
	piles->moveToLowerLimit();
	EXPECT_EQ(piles->getState(), 2) << "no power, no move";
	piles->powered = true;
	piles->moveToLowerLimit();
	EXPECT_EQ(piles->getState(), 1);
	EXPECT_EQ(piles->getAnimState(), 1);
	EXPECT_FLOAT_EQ(joint->GetMotorSpeed(), -3.0f);
	EXPECT_EQ(level.started("DEADLY_CEILING_MOVING_DOWN"), 1);
	piles->moveToUpperLimit();
	EXPECT_EQ(piles->getState(), 1) << "a second order while working is ignored";

	// Power fails on the way: the run is not stopped at the end until power returns.
	piles->powered = false;
	// At 3 m/s the metre down takes about 20 steps, so after 90 the joint's limit has long held
	// the piles. State 1 therefore shows that the arrival check waits for power, not that the
	// piles are still travelling.
	level.steps(90);
	EXPECT_NEAR(joint->GetJointTranslation(), -1.0f, 0.02f);
	EXPECT_EQ(piles->getState(), 1);
	piles->powered = true;
	// One step is enough, as the piles already lie on the limit when power returns.
	level.steps(1);
	EXPECT_EQ(piles->getState(), 3);
	EXPECT_EQ(piles->getAnimState(), 2);
	EXPECT_FLOAT_EQ(joint->GetMotorSpeed(), 0.0f);
}

TEST(HousePilesTest, SavedStateNestsTheMechanismAndRestoresMidRun)
{
	// Declared outside the block so that it outlives the first level, which is destroyed before
	// the second one is built.
	SavedObject saved;
	{
		Level level(housePilesRail().scene());
		auto* piles = level.find<HousePiles>("Piles");
		ASSERT_NE(piles, nullptr);
		piles->onItemUse();
		piles->powered = true;
		piles->moveToLowerLimit();
		// Ten steps at 3 m/s cover about half of the metre to the lower limit, so the save falls
		// in the middle of the run.
		level.steps(10);
		saved = saveObject(piles);
	}
	EXPECT_EQ(saved.state["AnimState"].asInt(), 1);
	EXPECT_EQ(saved.state["PrismaticStateHouse"]["State"].asInt(), 1);
	EXPECT_FLOAT_EQ(saved.state["PrismaticStateHouse"]["downSpeed"].asFloat(), -3.0f);

	Level level(housePilesRail().scene());
	auto* piles = level.find<HousePiles>("Piles");
	ASSERT_NE(piles, nullptr);
	// Power is switched on by the test before the restore, because an interrupted run needs it to
	// finish.
	piles->powered = true;
	restoreObject(piles, saved);
	EXPECT_EQ(piles->getAnimState(), 1);
	// The restored run uses the mechanism's restore speed of 5 downwards, not the -3 from the
	// properties; the order after arrival goes back to 3.
	EXPECT_FLOAT_EQ(piles->getJoint()->GetMotorSpeed(), -5.0f);
	EXPECT_TRUE(stepUntil(level, [piles] { return piles->getState() == 3; }));
	EXPECT_EQ(piles->getAnimState(), 2);
	piles->moveToUpperLimit();
	EXPECT_FLOAT_EQ(piles->getJoint()->GetMotorSpeed(), 3.0f);
}

// A continue finds the house without power: the piles it saved at their limit still settle there.
TEST(HousePilesTest, ASavedFinishedRunSettlesWithoutPower)
{
	SavedObject saved;
	{
		Level level(housePilesRail().scene());
		auto* piles = level.find<HousePiles>("Piles");
		ASSERT_NE(piles, nullptr);
		piles->onItemUse();
		piles->powered = true;
		piles->moveToLowerLimit();
		ASSERT_TRUE(stepUntil(level, [piles] { return piles->getState() == 3; }));
		saved = saveObject(piles);
	}
	Level level(housePilesRail().scene());
	auto* piles = level.find<HousePiles>("Piles");
	ASSERT_NE(piles, nullptr);
	// Power is left off on this second object. The saved state 3 is replayed as a run to the lower
	// limit, and unlike an interrupted run this one may end without power.
	restoreObject(piles, saved);
	EXPECT_TRUE(stepUntil(level, [piles] { return piles->getState() == 3; }));
	EXPECT_EQ(piles->getAnimState(), 2);
	EXPECT_FLOAT_EQ(piles->getJoint()->GetMotorSpeed(), 0.0f);
	// Compares the logical state alone; the physics part is left out of the comparison.
	EXPECT_EQ(saveObject(piles).state, saved.state) << "a second save holds what the first did";
}

TEST(PrismaticButtonTest, ReleasedFromATenthOfAMetreEitherWay)
{
	// The distance counts without its sign and the edge belongs to the released side: 0.099 gives
	// 0, while 0.1 and -0.1 both give 1.
	const struct
	{
		float translation;
		int state;
	} cases[] = {{0.0f, 0}, {0.099f, 0}, {-0.099f, 0}, {0.1f, 1}, {-0.1f, 1}, {0.35f, 1}, {-2.0f, 1}};
	for (const auto& c : cases)
		EXPECT_EQ(PrismaticButton::stateForTranslation(c.translation), c.state) << c.translation;
}

TEST(PrismaticButtonTest, EachCrossingFiresOneCallbackAndSound)
{
	// The static frame is the MainBody here, so it carries the name Button and the moving part
	// becomes ButtonPart. The motor's 1 m/s takes the button past 0.1 m in about six steps.
	Rail rail{"PrismaticButton", "Button", "ButtonJoint"};
	rail.frameType = "MainBody";
	rail.movingType = "ButtonBody";
	rail.motorSpeed = 1.0f;
	Level level(rail.scene());
	auto* button = level.find<PrismaticButton>("Button");
	ASSERT_NE(button, nullptr);
	EXPECT_EQ(button->getType(), 120);
	EXPECT_FALSE(button->hasPhysicsState());
	EXPECT_EQ(button->getState(), 0);
	std::vector<std::string> calls;
	button->onPushed = [&calls](PrismaticButton*) { calls.push_back("pushed"); };
	button->onReleased = [&calls](PrismaticButton*) { calls.push_back("released"); };

	// The scene's motor lifts the button off its rest, then brings it back.
	EXPECT_TRUE(stepUntil(level, [button] { return button->getState() == 1; }));
	// Moves it about half a metre further while it stays released, which must add no second
	// callback.
	level.steps(30);
	button->getJoint()->SetMotorSpeed(-1.0f);
	// Stops just below zero. A step covers under 0.02 m, so the button is still inside -0.1 and
	// counts as pushed, both here and in the step after the load below.
	EXPECT_TRUE(stepUntil(level, [button] { return button->getJoint()->GetJointTranslation() < 0.0f; }));
	EXPECT_EQ(calls, (std::vector<std::string>{"released", "pushed"}));
	EXPECT_EQ(level.started("PRISMATIC_BUTTON_RELEASE"), 1);
	EXPECT_EQ(level.started("PRISMATIC_BUTTON_PUSH"), 1);

	// A load only stores the number; the next step reports the difference.
	loadState(button, member("State", 1));
	EXPECT_TRUE(calls.size() == 2u);
	level.steps(1);
	EXPECT_EQ(calls.back(), "pushed");
	EXPECT_EQ(level.started("PRISMATIC_BUTTON_PUSH"), 2);
}

// The lid's body type follows the state: static while shut or fully open, dynamic while opening. A
// static body is not moved by the joint's motor, so the lid rests whatever speed the motor holds.
TEST(PrismaticCoffinTest, DefaultsAndAnOpeningLidComesToRest)
{
	Rail rail{"PrismaticCoffin", "Coffin", "Lid", false, 0.0f, 0.5f};
	rail.frameType = "Frame";
	rail.jointType = "JointCoffin";
	{
		Level level(rail.scene());
		auto* coffin = level.find<PrismaticCoffin>("Coffin");
		ASSERT_NE(coffin, nullptr);
		EXPECT_EQ(coffin->getType(), 127);
		EXPECT_EQ(coffin->getState(), 3);
		EXPECT_EQ(coffin->getLidBody()->GetType(), b2_staticBody);
		coffin->open();
		EXPECT_FLOAT_EQ(coffin->getJoint()->GetMotorSpeed(), 1.0f);
		coffin->close();
		EXPECT_FLOAT_EQ(coffin->getJoint()->GetMotorSpeed(), -1.0f);
		// An unknown name gives 0, the same number that OPENING gives below, so a misspelt State
		// property makes the lid open.
		EXPECT_EQ(PrismaticCoffin::stateOfName("AJAR"), 0);
	}
	// The same rail is used again with properties. At 2 m/s the half metre to the upper limit
	// takes about 15 steps.
	rail.properties = "{\"State\": \"OPENING\", \"OpenSpeed\": 2.0}";
	Level level(rail.scene());
	auto* coffin = level.find<PrismaticCoffin>("Coffin");
	ASSERT_NE(coffin, nullptr);
	EXPECT_EQ(coffin->getState(), 0);
	EXPECT_EQ(coffin->getLidBody()->GetType(), b2_dynamicBody);
	EXPECT_EQ(level.started("PRISMATIC_COFFIN"), 1);
	EXPECT_TRUE(stepUntil(level, [coffin] { return coffin->getState() == 1; }));
	EXPECT_EQ(coffin->getLidBody()->GetType(), b2_staticBody);
	EXPECT_EQ(savedState(coffin)["State"].asInt(), 1);
	loadState(coffin, member("State", 2));
	EXPECT_EQ(coffin->getState(), 2);
	// 9 is outside the states, so the 2 loaded just before stays.
	loadState(coffin, member("State", 9));
	EXPECT_EQ(coffin->getState(), 2);
}

namespace
{
// The last value, 2, is the scene's motor speed. The pusher takes it as its working speed and
// holds the motor at 0 until an order comes.
Rail pusherRail()
{
	Rail rail{"Pusher", "Pusher", "PistonJoint", false, 0.0f, 1.0f, 2.0f};
	rail.frameType = "MainBody";
	rail.movingType = "Piston";
	return rail;
}
} // namespace

TEST(PusherTest, RepairedByTheCraneWheelThenWorksAndReturns)
{
	Level level(pusherRail().scene());
	auto* pusher = level.find<Pusher>("Pusher");
	ASSERT_NE(pusher, nullptr);
	EXPECT_EQ(pusher->getType(), 53);
	b2PrismaticJoint* joint = pusher->getPistonJoint();
	EXPECT_FLOAT_EQ(joint->GetMotorSpeed(), 0.0f) << "the piston holds until told";
	// The motor has to stay enabled at speed 0: in Box2D it then acts as a brake, whereas a
	// disabled motor would let the piston slide freely.
	EXPECT_TRUE(joint->IsMotorEnabled());

	// Only a broken pusher accepts a wheel, and the wheel takes it to state 3, waiting. The
	// battery is tried first so that its refusal is due to its type and not to the state.
	pusher->setBroken();
	ItemDouble battery("CRANE_BATTERY");
	ItemDouble wheel("CRANE_WHEEL");
	EXPECT_FALSE(pusher->useItem(&battery));
	EXPECT_TRUE(pusher->useItem(&wheel));
	EXPECT_EQ(pusher->getState(), 3);
	ItemDouble another("CRANE_WHEEL");
	EXPECT_FALSE(pusher->useItem(&another)) << "a waiting pusher takes no wheel";

	pusher->setWork();
	EXPECT_FLOAT_EQ(joint->GetMotorSpeed(), 2.0f);
	// The stroke ends 0.1 m before the limit, at 0.9 of the 1 m rail, about 27 steps at 2 m/s. The
	// way back ends likewise at 0.1 instead of 0.
	EXPECT_TRUE(stepUntil(level, [pusher] { return pusher->getState() == 3; }));
	EXPECT_GE(joint->GetJointTranslation(), 0.9f - 0.001f);
	EXPECT_FLOAT_EQ(joint->GetMotorSpeed(), 0.0f);
	pusher->setWork();
	level.steps(1);
	EXPECT_EQ(pusher->getState(), 3) << "already near the end: stops in the next step";

	pusher->setReturn();
	EXPECT_FLOAT_EQ(joint->GetMotorSpeed(), -2.0f);
	EXPECT_TRUE(stepUntil(level, [pusher] { return pusher->getState() == 3; }));
	EXPECT_LE(joint->GetJointTranslation(), 0.1f + 0.001f);

	// Loading state 2 also starts the motor at the speed setWork gives, so a saved stroke goes on
	// without a new order.
	loadState(pusher, member("State", 2));
	EXPECT_EQ(pusher->getState(), 2);
	EXPECT_FLOAT_EQ(joint->GetMotorSpeed(), 2.0f);
}

namespace
{
// addTo adds the frame first and the moving part second, so body 1 below is the platform. The
// column shares the rail's group -7 and cannot collide with its parts. The sensor and the box
// share the positive group 1, which makes Box2D report their overlap whatever their category masks
// say.
SceneBuilder liftScene(bool withBox)
{
	Rail rail{"PrismaticMotorsPlatform", "Lift", "PrismaticMotor", false, 0.0f, 1.0f, 2.0f};
	rail.frameType = "MainBody";
	rail.movingType = "PlatformBody";
	SceneBuilder scene = rail.scene();
	// The sensor sits on the platform; a column stands beside it.
	Json::Value& sensor = scene.addBox(1, 0.5f, 0.3f, 0.0f, b2Vec2(0.0f, 0.4f));
	sensor["sensor"] = true;
	sensor["filter-groupIndex"] = 1;
	sensor["name"] = "PlatformBoxSensor";
	SceneBuilder::setPart(sensor, "PrismaticMotorsPlatform", 7, "Sensor");
	const int column = addObjectBody(scene, 2, b2Vec2(2.0f, 0.0f), "PrismaticMotorsPlatform", 7, "Column", "ColonBody");
	scene.addBox(column, 0.1f, 0.5f)["filter-groupIndex"] = -7;
	if (withBox)
	{
		const int box = addObjectBody(scene, 2, b2Vec2(0.0f, 0.6f), "DraggableBox", 20, "Box");
		scene.addBox(box, 0.2f, 0.2f)["filter-groupIndex"] = 1;
	}
	return scene;
}
} // namespace

// Direction 0 is up and 1 is down. An order changes the motor's sign only if it is wrong for the
// direction, and makes the platform dynamic again; arrival turns platform and columns static. The
// rail is 1 m long, so each way takes about 30 steps at 2 m/s.
TEST(PrismaticMotorsPlatformTest, DirectionsFlipTheMotorAndArrivalFreezes)
{
	Level level(liftScene(false));
	auto* lift = level.find<PrismaticMotorsPlatform>("Lift");
	ASSERT_NE(lift, nullptr);
	EXPECT_EQ(lift->getType(), 126);
	ASSERT_EQ(lift->getColumnBodies().size(), 1u);
	ASSERT_NE(lift->getMainNode(), nullptr);
	b2PrismaticJoint* joint = lift->getJoint();

	lift->setDirection(0);
	EXPECT_FLOAT_EQ(joint->GetMotorSpeed(), 2.0f) << "already positive: unchanged";
	EXPECT_EQ(level.started("PRISMATIC_MOTORS_PLATFORM_UP"), 1);
	EXPECT_EQ(lift->getPlatformBody()->GetType(), b2_dynamicBody);
	EXPECT_TRUE(stepUntil(level, [lift] { return lift->hasReached(); }));
	EXPECT_EQ(lift->getPlatformBody()->GetType(), b2_staticBody);
	EXPECT_EQ(lift->getColumnBodies()[0]->GetType(), b2_staticBody);

	lift->setDirection(1);
	EXPECT_FLOAT_EQ(joint->GetMotorSpeed(), -2.0f);
	EXPECT_EQ(level.started("PRISMATIC_MOTORS_PLATFORM_DOWN"), 1);
	lift->setDirection(1);
	EXPECT_FLOAT_EQ(joint->GetMotorSpeed(), -2.0f) << "already negative: unchanged";
	EXPECT_TRUE(stepUntil(level, [lift] { return lift->hasReached(); }));
	// Guards against a flag left over from the upward run: the platform must really be back at the
	// bottom, not merely say that it has arrived.
	EXPECT_NEAR(joint->GetJointTranslation(), 0.0f, 0.011f);

	lift->setDirection(5);
	level.steps(30);
	EXPECT_FALSE(lift->hasReached()) << "an unknown direction never freezes";
	EXPECT_EQ(lift->getPlatformBody()->GetType(), b2_dynamicBody);

	// An empty object must be accepted; the next load then gives both values.
	loadState(lift, Json::Value(Json::objectValue));
	Json::Value saved = member("_direction", 0);
	saved["_boxInside"] = true;
	loadState(lift, saved);
	EXPECT_EQ(level.started("PRISMATIC_MOTORS_PLATFORM_UP_STUCK"), 1);
	// The saved state equals the loaded one, so it holds exactly the direction and the box flag.
	// The load also starts the sound for that pair, here the stuck one for going up.
	EXPECT_EQ(savedState(lift), saved);
}

TEST(PrismaticMotorsPlatformTest, ABoxOnTheSensorSelectsTheStuckSound)
{
	Level level(liftScene(true));
	auto* lift = level.find<PrismaticMotorsPlatform>("Lift");
	ASSERT_NE(lift, nullptr);
	// Contacts are found while the world steps, and the sound is chosen inside setDirection, so
	// the box has to be noticed before the order.
	level.steps(2);
	EXPECT_TRUE(lift->isBoxInside());
	lift->setDirection(1);
	EXPECT_EQ(level.started("PRISMATIC_MOTORS_PLATFORM_DOWN_STUCK"), 1);
	EXPECT_EQ(level.started("PRISMATIC_MOTORS_PLATFORM_DOWN"), 0);
}

namespace
{
// A hinge from 0 to 1 radian with the scene's motor at speed 0, so the platform gets its speed
// from its own orders.
Rail platformRail()
{
	Rail rail{"Platform", "Platform", "Hinge", true, 0.0f, 1.0f, 0.0f};
	rail.jointType = "JointPlatform";
	return rail;
}
} // namespace

// State 4 means not yet placed, 3 at the start, 1 on the way to the end and 2 at the end.
// moveToEnd acts only from 3, so onReachedStart has to come first, and a second order on the way
// neither restarts the motor nor repeats the creak.
TEST(PlayerPlatformTest, SwingsOnlyFromItsRestAndStopsAtTheLimits)
{
	Level level(platformRail().scene());
	auto* platform = level.find<PlayerPlatform>("Platform");
	ASSERT_NE(platform, nullptr);
	EXPECT_EQ(platform->getType(), 33);
	b2RevoluteJoint* joint = platform->getJoint();

	platform->moveToEnd();
	platform->moveToStart();
	EXPECT_EQ(platform->getState(), 4) << "not placed yet";
	platform->onReachedStart();
	platform->moveToEnd();
	platform->moveToEnd();
	EXPECT_EQ(platform->getState(), 1);
	EXPECT_EQ(level.started("BRIDGE_WOOD_CREAK"), 1);
	EXPECT_FLOAT_EQ(joint->GetMotorSpeed(), 2.0f);
	// The platform sets its own torque, above the 10000 that Rail wrote into the joint.
	EXPECT_FLOAT_EQ(joint->GetMaxMotorTorque(), 15000.0f);
	EXPECT_TRUE(stepUntil(level, [platform] { return platform->getState() == 2; }));
	EXPECT_GE(joint->GetJointAngle(), 1.0f - 0.01f);

	// Reversing swaps which limit is the start. The platform already lies at the upper one, so the
	// move to the start ends in a single step, and the move to the end then runs downwards to 0.
	platform->reversed = true;
	platform->moveToStart();
	EXPECT_FLOAT_EQ(joint->GetMotorSpeed(), 2.0f) << "reversed: the start is the upper limit";
	level.steps(1);
	EXPECT_EQ(platform->getState(), 3);
	platform->moveToEnd();
	EXPECT_FLOAT_EQ(joint->GetMotorSpeed(), -2.0f);
	EXPECT_TRUE(stepUntil(level, [platform] { return platform->getState() == 2; }));
	EXPECT_LE(joint->GetJointAngle(), 0.01f);
}

TEST(PlayerPlatformTest, AHeadlessCreatureOnItHoldsTheMoveToTheEnd)
{
	Level level(platformRail().scene());
	auto* platform = level.find<PlayerPlatform>("Platform");
	ASSERT_NE(platform, nullptr);
	platform->onReachedStart();
	// Set by hand, with no step before the order, so the test covers the refusal alone and not the
	// detection of a creature.
	platform->setClearOfHeadless(false);
	platform->moveToEnd();
	EXPECT_EQ(platform->getState(), 3);
	EXPECT_EQ(level.started("BRIDGE_WOOD_CREAK"), 0);
	platform->setClearOfHeadless(true);
	platform->moveToEnd();
	EXPECT_EQ(platform->getState(), 1);
}

TEST(PlayerPlatformTest, AHeadlessCreatureTouchingItKeepsItAtItsStart)
{
	SceneBuilder scene = platformRail().scene();
	// Placed just above the platform's body, which a revolute Rail puts at (1, 0), so that the two
	// touch in the first step.
	const int creature = addObjectBody(scene, 2, b2Vec2(1.0f, 0.35f), "Headless", 30, "Creature");
	scene.addBox(creature, 0.2f, 0.2f)["filter-groupIndex"] = 1;
	// A standing headless with its own picture, so that it is in play.
	SceneBuilder::setStringProperty(scene.body(creature), "CustomProperty", "{\"InitialState\":\"STAND\"}");
	Json::Value& image = scene.addImage(creature, "", 1.0f, "HeadlessImage");
	SceneBuilder::setPart(image, "Headless", 30, "HeadlessImage");
	SceneBuilder::setStringProperty(image, "AnimationFile", "creatures/Headless/skeleton");
	Level level(scene);
	auto* headless = level.find<Headless>("Creature");
	ASSERT_NE(headless, nullptr);
	headless->initialiseState();
	auto* platform = level.find<PlayerPlatform>("Platform");
	ASSERT_NE(platform, nullptr);
	platform->onReachedStart();
	level.steps(1);
	EXPECT_FALSE(platform->isClearOfHeadless());
	platform->moveToEnd();
	EXPECT_EQ(platform->getState(), 3);

	level.body("Creature")->SetTransform(b2Vec2(20.0f, 20.0f), 0.0f);
	// Box2D ends contacts during a step, not in SetTransform, so the flag is read after stepping.
	level.steps(2);
	EXPECT_TRUE(platform->isClearOfHeadless());
	platform->moveToEnd();
	EXPECT_EQ(platform->getState(), 1);
}

TEST(PlayerPlatformTest, ASwingSavedMidwayFinishesAfterTheReload)
{
	SavedObject saved;
	{
		Level level(platformRail().scene());
		auto* platform = level.find<PlayerPlatform>("Platform");
		ASSERT_NE(platform, nullptr);
		platform->onReachedStart();
		platform->moveToEnd();
		// Ten steps at 2 radians per second turn it about a third of the way to the limit of 1.
		level.steps(10);
		saved = saveObject(platform);
	}
	EXPECT_EQ(saved.state["State"].asInt(), 1);
	Level level(platformRail().scene());
	auto* platform = level.find<PlayerPlatform>("Platform");
	ASSERT_NE(platform, nullptr);
	// onReachedStart is not called on this second platform: the loaded state 1 alone must let it
	// finish the swing.
	restoreObject(platform, saved);
	EXPECT_EQ(platform->getState(), 1);
	EXPECT_TRUE(stepUntil(level, [platform] { return platform->getState() == 2; }));
}

TEST(RevoluteMotorsTest, KeepsAnAnchorOnItsBodyAndIsNotSaved)
{
	// Limits of 100 radians either way keep the wheel from being stopped: 30 steps at 3 radians
	// per second turn it by about 1.5.
	Rail rail{"RevoluteMotors", "Wheel", "Axle", true, -100.0f, 100.0f, 3.0f};
	rail.frameType = "Frame";
	Level level(rail.scene());
	auto* wheel = level.find<RevoluteMotors>("Wheel");
	ASSERT_NE(wheel, nullptr);
	EXPECT_EQ(wheel->getType(), 82);
	EXPECT_FALSE(wheel->isStateSaved());
	ASSERT_NE(wheel->getMainNode(), nullptr);
	level.steps(30);
	wheel->syncAnchorNode();
	b2Body* body = level.body("Wheel");
	const BodyUserData* pose = BodyUserData::of(body);
	// The node follows the body's rendered pose, at 20 units per metre and with the angle in
	// degrees and its sign reversed: a rendered x of 1 gives 20, and an angle of 1.5 radians gives
	// about -85.9.
	EXPECT_NEAR(wheel->getMainNode()->getPositionX(), pose->renderedX * 20.0f, 0.01f);
	EXPECT_NEAR(wheel->getMainNode()->getRotation(), -pose->renderedAngle * 57.29578f, 0.01f);
	// Makes the comparison above meaningful, since a wheel standing still would match at angle 0
	// even if the sign or the scale were wrong.
	EXPECT_GT(std::fabs(body->GetAngularVelocity()), 1.0f) << "the scene's motor turns it";
}
