/*
 * Runs an elevator, a cart lift and its indicator lamp in small levels, checking motors, sounds,
 * reported ends and saved states. A move call starts the joint's motor, and later steps bring the
 * platform to its limit, where the state changes; the tests therefore step until that state
 * appears. The elevator keeps two values apart: platformPosition, which outside code may write,
 * and the drive state, which is what gets saved. The cart lift has one state: 0 going up, 1 going
 * down, 2 at the top and 3 at the bottom.
 */
#include "../MachineTestSupport.h"

#include "objects/draggables/DraggableCart.h"
#include "objects/lifts/CartLift.h"
#include "objects/lifts/CartLiftIndicator.h"
#include "objects/lifts/Elevator.h"
#include "world/damage/DamageFixtureItem.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_prismatic_joint.h>

using namespace objecttest;

namespace
{
SceneBuilder elevatorScene()
{
	SceneBuilder scene;
	addSlider(scene, "Elevator", 4, "Lift", "ElevatorPlatform", "ElevatorPlatformJoint", 0.0f, 3.0f, 0.0f);
	return scene;
}

using Call = RecordingSoundEngine::Call;
} // namespace

TEST(ElevatorTest, OrdinaryMovesMarkTheEndsAndSoundTheEngine)
{
	Level level(elevatorScene());
	auto* lift = level.find<Elevator>("Lift");
	ASSERT_NE(lift, nullptr);
	EXPECT_EQ(lift->getType(), 60);
	EXPECT_EQ(lift->platformPosition, Elevator::HeldByScript) << "defined before the script's first word";
	EXPECT_EQ(lift->getDriveState(), 3);

	// Has to be set before the move. While the value is HeldByScript, the elevator neither plays
	// its engine nor marks the end it reaches.
	lift->platformPosition = Elevator::Travelling;
	lift->moveToUpperLimit();
	EXPECT_EQ(level.started("ELEVATOR_ENGINE"), 1);
	EXPECT_FLOAT_EQ(progressionOf(level, "ELEVATOR_ENGINE"), 0.0f);
	EXPECT_FLOAT_EQ(lift->getJoint()->GetMotorSpeed(), 2.0f);
	EXPECT_FLOAT_EQ(lift->getJoint()->GetMaxMotorForce(), 5000.0f);
	// The rail is 3 m long, so the way up at speed 2 takes about 1.5 s and the way down at speed 3
	// about 1 s.
	ASSERT_TRUE(stepUntil(level, [&] { return lift->platformPosition == Elevator::AtUpper; }));
	EXPECT_FLOAT_EQ(progressionOf(level, "ELEVATOR_ENGINE"), 1.0f);

	lift->platformPosition = Elevator::Travelling;
	lift->moveToLowerLimit();
	EXPECT_FLOAT_EQ(lift->getJoint()->GetMotorSpeed(), -3.0f);
	ASSERT_TRUE(stepUntil(level, [&] { return lift->platformPosition == Elevator::AtLower; }));
	EXPECT_EQ(level.started("ELEVATOR_MOVE"), 0);

	// Already at the bottom: a new move down starts no engine.
	const int engines = level.started("ELEVATOR_ENGINE");
	// platformPosition is still AtLower here, not put back to Travelling as before the earlier
	// moves, and that is the case in which the call stays silent.
	lift->moveToLowerLimit();
	EXPECT_EQ(level.started("ELEVATOR_ENGINE"), engines);
}

TEST(ElevatorTest, AScriptHeldPlatformPlaysOnlyItsMoveSoundAndKeepsItsPosition)
{
	Level level(elevatorScene());
	auto* lift = level.find<Elevator>("Lift");
	ASSERT_NE(lift, nullptr);
	lift->moveToUpperLimit();
	EXPECT_EQ(level.started("ELEVATOR_ENGINE"), 0);
	// A fixed number of steps, because a held platform never changes its position value and there
	// is nothing for stepUntil to wait for.
	level.steps(120);
	EXPECT_EQ(lift->platformPosition, Elevator::HeldByScript);
	lift->moveToLowerLimit();
	// The count covers both runs, up and down: together they start the move sound once.
	EXPECT_EQ(level.started("ELEVATOR_MOVE"), 1);
	EXPECT_EQ(level.started("ELEVATOR_ENGINE"), 0);
	level.steps(120);
	EXPECT_EQ(lift->platformPosition, Elevator::HeldByScript);
	EXPECT_GE(level.sounds->count(Call::Stopped, "ELEVATOR_MOVE"), 1) << "the move sound ends at the bottom";
}

TEST(ElevatorTest, DriveStateRoundTripsMidMotion)
{
	Json::Value saved;
	{
		Level level(elevatorScene());
		auto* lift = level.find<Elevator>("Lift");
		lift->platformPosition = Elevator::Travelling;
		lift->moveToUpperLimit();
		// Stops well short of the top, so the state is saved while the motor is still driving.
		level.steps(20);
		saved = savedState(lift);
	}
	EXPECT_EQ(saved, member("_platformState", 1));
	Level level(elevatorScene());
	auto* lift = level.find<Elevator>("Lift");
	// The saved object holds the drive state alone, so the position must be set by hand. AtLower
	// rather than HeldByScript lets the resumed run mark its end as AtUpper.
	lift->platformPosition = Elevator::AtLower;
	loadState(lift, saved);
	EXPECT_EQ(lift->getDriveState(), 1);
	EXPECT_FLOAT_EQ(lift->getJoint()->GetMotorSpeed(), 2.0f);
	ASSERT_TRUE(stepUntil(level, [&] { return lift->platformPosition == Elevator::AtUpper; }));
	// Drive state 3 means no drive: loading it switches the motor off. The string loaded next is
	// of the wrong type and leaves the state at 3.
	loadState(lift, member("_platformState", 3));
	EXPECT_EQ(lift->getDriveState(), 3);
	EXPECT_FALSE(lift->getJoint()->IsMotorEnabled());
	loadState(lift, member("_platformState", "up"));
	EXPECT_EQ(lift->getDriveState(), 3);
}

namespace
{
/// A lift whose cabin slides 0..3 m with a wheel sensor on its floor, and a cart whose two
/// wheels stand on that sensor; a stray box stands on it too.
SceneBuilder cartLiftScene()
{
	SceneBuilder scene;
	const Slider lift = addSlider(scene, "CartLift", 5, "Lift", "CabinBody", "CartLiftJoint", 0.0f, 3.0f, 2.0f);
	Json::Value& sensor = scene.addBox(lift.moving, 1.0f, 0.2f, 1.0f, b2Vec2(0.0f, 0.4f));
	sensor["sensor"] = true;
	sensor["filter-groupIndex"] = -1;
	setFixturePart(sensor, "CartLift", 5, "Sensor", "WheelSensor");

	const int cart = addObjectBody(scene, 2, b2Vec2(0.0f, 1.5f), "DraggableCart", 6, "Cart");
	scene.addBox(cart, 0.6f, 0.2f);
	for (float side : {-1.0f, 1.0f})
	{
		// The names tell the wheels apart for getBodyByName, while both carry the same part type.
		// No joint ties them to the cart in this scene, so one can be moved away without dragging
		// the other along.
		const int wheel = addObjectBody(scene, 2, b2Vec2(0.6f * side, 0.5f), "DraggableCart", 6,
		                                side < 0.0f ? "LeftWheelBody" : "RightWheelBody", "Wheel");
		scene.addCircle(wheel, 0.15f)["filter-groupIndex"] = -6;
	}
	const int stray = addObjectBody(scene, 2, b2Vec2(0.0f, 0.5f), "Object", 7, "Stray");
	scene.addBox(stray, 0.1f, 0.1f)["filter-groupIndex"] = -1;
	return scene;
}
} // namespace

TEST(CartLiftTest, StartsDownCountsOnlyTheWatchedCartsWheelsAndCarriesItUp)
{
	Level level(cartLiftScene());
	auto* lift = level.find<CartLift>("Lift");
	auto* cart = level.find<DraggableCart>("Cart");
	ASSERT_NE(lift, nullptr);
	ASSERT_NE(cart, nullptr);
	EXPECT_EQ(lift->getType(), 157);
	EXPECT_EQ(lift->getState(), 1) << "every lift starts its level moving down";
	int changes = 0, uppers = 0, lowers = 0;
	lift->onWheelsChanged = [&] { ++changes; };
	lift->onUpperLimitReached = [&] { ++uppers; };
	lift->onLowerLimitReached = [&] { ++lowers; };

	// The cabin already stands at its lower limit, so the initial run down ends within a few
	// steps. The callbacks are set before the first of them and catch that arrival.
	level.steps(3);
	EXPECT_EQ(lift->getState(), 3);
	EXPECT_EQ(lowers, 1);
	EXPECT_EQ(lift->getWheelState(), 0) << "no cart watched yet: nothing counted";
	EXPECT_EQ(changes, 0);

	lift->setCart(cart);
	level.steps(1);
	// The wheel state is a code, not a count: 0 before any cart is watched, 1 with both wheels on
	// the sensor, 3 with one and 2 with none. The three changes counted below are 0 to 1, 1 to 3
	// and 3 to 2.
	EXPECT_EQ(lift->getWheelState(), 1);
	EXPECT_EQ(changes, 1);
	// Wheels are carried off by SetTransform, and the steps after it let the physics world notice
	// that the contact has ended.
	cart->getBodyByName("RightWheelBody")->SetTransform(b2Vec2(5.0f, 5.0f), 0.0f);
	level.steps(2);
	EXPECT_EQ(lift->getWheelState(), 3);
	cart->getBodyByName("LeftWheelBody")->SetTransform(b2Vec2(-5.0f, 5.0f), 0.0f);
	level.steps(2);
	EXPECT_EQ(lift->getWheelState(), 2) << "the stray box on the sensor is no wheel";
	EXPECT_EQ(changes, 3);

	lift->moveToUpperLimit();
	EXPECT_EQ(level.started("CART_LIFT_ENGINE"), 1);
	EXPECT_FLOAT_EQ(lift->getJoint()->GetMotorSpeed(), 2.0f);
	ASSERT_TRUE(stepUntil(level, [&] { return lift->getState() == 2; }));
	EXPECT_EQ(uppers, 1);
	EXPECT_FLOAT_EQ(progressionOf(level, "CART_LIFT_ENGINE"), 1.0f);

	// Only a lift coming down crushes, and only the player.
	b2Fixture* cabinFixture = lift->getBodyInfo("CabinBody").first->GetFixtureList();
	DamageFixtureItem touch(cabinFixture, level.body("Stray")->GetFixtureList());
	// getDamageInfo hands back a raw pointer that the caller owns, hence the unique_ptr. The lift
	// stands at the top and the other body is a stray box, so the answer is null.
	std::unique_ptr<DamageInfo> info(lift->getDamageInfo(&touch));
	EXPECT_EQ(info, nullptr);
}

TEST(CartLiftTest, ALoadedLiftRunsBackToItsEndAndReportsItAgain)
{
	Json::Value saved;
	{
		Level level(cartLiftScene());
		auto* lift = level.find<CartLift>("Lift");
		// Lets the initial run down finish first, so that the lift goes up from rest at the
		// bottom.
		level.steps(3);
		lift->moveToUpperLimit();
		level.steps(20);
		saved = savedState(lift);
	}
	EXPECT_EQ(saved, member("State", 0));
	Level level(cartLiftScene());
	auto* lift = level.find<CartLift>("Lift");
	int uppers = 0;
	// Set before loading, so that the arrival of the resumed run is counted; this level has seen
	// no earlier one at the top.
	lift->onUpperLimitReached = [&] { ++uppers; };
	loadState(lift, saved);
	EXPECT_EQ(lift->getState(), 0);
	ASSERT_TRUE(stepUntil(level, [&] { return lift->getState() == 2; }));
	EXPECT_EQ(uppers, 1);
	// Since 0 is also the code for going up, an empty object takes the lift out of its resting
	// state 2 instead of leaving it there.
	loadState(lift, Json::Value(Json::objectValue));
	EXPECT_EQ(lift->getState(), 0) << "a missing State reads as 0";
}

TEST(CartLiftIndicatorTest, SettersShowTheLightAndALoadKeepsThePicture)
{
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "CartLiftIndicator", 8, "Lamp");
	scene.addBox(body, 0.2f, 0.2f);
	Json::Value& image = scene.addImage(body, "", 1.0f, "Animation");
	SceneBuilder::setPart(image, "CartLiftIndicator", 8, "Animation");
	SceneBuilder::setStringProperty(image, "AnimationFile", writeSkeleton("CartLiftIndicator", {"Green", "Red", "Yellow"}));
	Level level(scene);
	auto* lamp = level.find<CartLiftIndicator>("Lamp");
	ASSERT_NE(lamp, nullptr);
	EXPECT_EQ(lamp->getType(), 254);
	ASSERT_NE(lamp->getChangeSound(), nullptr);
	EXPECT_EQ(level.started("CART_LIFT_INDICATOR_CHANGE"), 0);
	SkeletonAnimationBody* skeleton = lamp->findSkeletonAnimation("Animation");
	ASSERT_NE(skeleton, nullptr);
	lamp->setYellow();
	EXPECT_EQ(lamp->getLight(), 2);
	EXPECT_EQ(animationOf(skeleton), "Yellow");
	EXPECT_EQ(savedState(lamp), member("State", 2));
	// Loading changes the light's number but not the animation, so the two disagree, 1 against
	// Yellow, until the next setter plays its own picture.
	loadState(lamp, member("State", 1));
	EXPECT_EQ(lamp->getLight(), 1);
	EXPECT_EQ(animationOf(skeleton), "Yellow");
	lamp->setGreen();
	EXPECT_EQ(animationOf(skeleton), "Green");
}
