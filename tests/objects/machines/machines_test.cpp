#include "../ObjectTestSupport.h"

#include "objects/machines/FerrisWheel.h"

#include <box2d/b2_revolute_joint.h>

#include <cmath>

using namespace objecttest;

namespace
{
Json::Value& namedJoint(SceneBuilder& scene, const std::string& type, int a, int b, const std::string& name,
                        const std::string& baseType, int id, const std::string& typeName = std::string())
{
	Json::Value& joint = scene.addJoint(type, a, b);
	joint["name"] = name;
	SceneBuilder::setPart(joint, baseType, id, typeName);
	return joint;
}

const b2Vec2 kPlanet(0.0f, -20.0f);

/// A wheel of radius 3 on a planet below it, its motor at the given scene speed, two cabins.
SceneBuilder ferrisWheelScene(float sceneSpeed, bool withJoint = true)
{
	SceneBuilder scene;
	scene.setRadialGravity(kPlanet, -10.0f);
	const int main = addObjectBody(scene, 0, b2Vec2(0.0f, 5.0f), "FerrisWheel", 3, "Wheel");
	scene.addCircle(main, 0.3f);
	const int wheel = addObjectBody(scene, 2, b2Vec2(0.0f, 5.0f), "FerrisWheel", 3, "WheelRim", "Rim");
	scene.addCircle(wheel, 3.0f)["filter-groupIndex"] = -3;
	for (float side : {-1.0f, 1.0f})
	{
		const int cabin = addObjectBody(scene, 2, b2Vec2(3.0f * side, 5.0f), "FerrisWheel", 3,
		                                side < 0.0f ? "CabinLeft" : "CabinRight", "Cabin");
		scene.body(cabin)["angle"] = SceneBuilder::encodeFloat(0.7f * side);
		scene.addBox(cabin, 0.4f, 0.4f)["filter-groupIndex"] = -3;
		Json::Value& hang = namedJoint(scene, "revolute", wheel, cabin, "Hang", "FerrisWheel", 3);
		SceneBuilder::setVector(hang, "anchorA", b2Vec2(3.0f * side, 0.0f));
	}
	if (withJoint)
	{
		Json::Value& motor = namedJoint(scene, "revolute", main, wheel, "FerrisWhellRevolut", "FerrisWheel", 3);
		motor["enableMotor"] = true;
		SceneBuilder::setFloat(motor, "motorSpeed", sceneSpeed);
		SceneBuilder::setFloat(motor, "maxMotorTorque", 1.0e6f);
	}
	return scene;
}

/// How far the cabin's local up axis is from pointing away from the planet (radians).
float tiltOf(const b2Body* cabin)
{
	b2Vec2 away = cabin->GetWorldCenter() - kPlanet;
	away.Normalize();
	const b2Vec2 up(-std::sin(cabin->GetAngle()), std::cos(cabin->GetAngle()));
	return std::acos(std::min(1.0f, b2Dot(away, up)));
}
} // namespace

TEST(FerrisWheelTest, RampsUpAndDownWithItsSoundsAndKeepsCabinsUpright)
{
	Level level(ferrisWheelScene(1.2f));
	auto* wheel = level.find<FerrisWheel>("Wheel");
	ASSERT_NE(wheel, nullptr);
	EXPECT_EQ(wheel->getType(), 99);
	ASSERT_EQ(wheel->getCabins().size(), 2u);
	EXPECT_EQ(wheel->getState(), 1);
	EXPECT_FLOAT_EQ(wheel->getJoint()->GetMotorSpeed(), 1.2f) << "the scene motor is left alone at level start";

	wheel->getJoint()->SetMotorSpeed(0.0f);
	wheel->start();
	EXPECT_EQ(level.started("FERRIS_WHEEL"), 1);
	EXPECT_EQ(level.started("FERRIS_WHEEL_MOTOR"), 1);
	level.steps(90);
	EXPECT_EQ(wheel->getState(), 3);
	EXPECT_NEAR(wheel->getJoint()->GetMotorSpeed(), 0.6f, 0.03f) << "half way up after half the start time";
	level.steps(95);
	EXPECT_EQ(wheel->getState(), 0);
	EXPECT_FLOAT_EQ(wheel->getJoint()->GetMotorSpeed(), 1.2f);
	for (b2Body* cabin : wheel->getCabins())
		EXPECT_LT(tiltOf(cabin), 0.01f) << "cabins hang upright while the wheel turns";

	// A stop during a start ramps down from the speed reached, in proportionally less time.
	wheel->stop();
	wheel->start();
	level.steps(60);
	wheel->stop();
	const float reached = wheel->getJoint()->GetMotorSpeed();
	EXPECT_NEAR(reached, 0.4f, 0.03f);
	level.steps(55);
	EXPECT_EQ(wheel->getState(), 2);
	EXPECT_EQ(level.sounds->count(RecordingSoundEngine::Call::Stopped, "FERRIS_WHEEL"), 0);
	level.steps(10);
	EXPECT_EQ(wheel->getState(), 1);
	EXPECT_FLOAT_EQ(wheel->getJoint()->GetMotorSpeed(), 0.0f);
	EXPECT_GE(level.sounds->count(RecordingSoundEngine::Call::Stopped, "FERRIS_WHEEL"), 1);
	EXPECT_GE(level.sounds->count(RecordingSoundEngine::Call::Stopped, "FERRIS_WHEEL_MOTOR"), 1);

	// Stopping a wheel at rest is a zero-length ramp that ends on the next step.
	wheel->stop();
	level.steps(1);
	EXPECT_EQ(wheel->getState(), 1);
}

TEST(FerrisWheelTest, StateRoundTripsThroughACheckpointMidRamp)
{
	Level level(ferrisWheelScene(2.0f));
	auto* wheel = level.find<FerrisWheel>("Wheel");
	ASSERT_NE(wheel, nullptr);
	wheel->getJoint()->SetMotorSpeed(0.0f);
	wheel->start();
	level.steps(30);
	const Json::Value saved = savedState(wheel);
	EXPECT_EQ(saved, member("State", 3));

	Level restored(ferrisWheelScene(2.0f));
	auto* again = restored.find<FerrisWheel>("Wheel");
	const int before = restored.started("FERRIS_WHEEL_MOTOR");
	loadState(again, saved);
	EXPECT_EQ(again->getState(), 3);
	EXPECT_EQ(restored.started("FERRIS_WHEEL_MOTOR"), before + 1);
	restored.steps(200);
	EXPECT_EQ(again->getState(), 0);

	// A running wheel comes back at speed without a sound; a stopped one at rest.
	loadState(again, member("State", 0));
	EXPECT_FLOAT_EQ(again->getJoint()->GetMotorSpeed(), 2.0f);
	EXPECT_EQ(restored.started("FERRIS_WHEEL_MOTOR"), before + 1);
	loadState(again, member("State", 1));
	EXPECT_FLOAT_EQ(again->getJoint()->GetMotorSpeed(), 0.0f);
	loadState(again, member("State", 9));
	EXPECT_EQ(again->getState(), 1);
}

TEST(FerrisWheelTest, AWheelWithoutItsJointStaysStillWithoutCrashing)
{
	Level level(ferrisWheelScene(1.0f, false));
	auto* wheel = level.find<FerrisWheel>("Wheel");
	ASSERT_NE(wheel, nullptr);
	EXPECT_EQ(wheel->getJoint(), nullptr);
	wheel->start();
	level.steps(200);
	wheel->stop();
	level.steps(2);
	EXPECT_EQ(wheel->getState(), 1);
}
