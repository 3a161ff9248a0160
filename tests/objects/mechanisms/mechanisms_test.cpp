#include "../ObjectTestSupport.h"

#include "objects/mechanisms/PrismaticMechanism.h"

#include <box2d/b2_prismatic_joint.h>

using namespace objecttest;

namespace
{
/// A slider on a vertical rail from -1 to +1 m under a strong motor, no gravity.
SceneBuilder mechanismScene(const std::string& properties = std::string(),
                            const std::string& baseType = "PrismaticMechanism")
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, 0.0f));
	const int base = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), baseType, 7, "MechanismFrame", "Frame");
	scene.addBox(base, 0.2f, 0.2f)["filter-groupIndex"] = -1;
	const int slider =
		addObjectBody(scene, 2, b2Vec2(0.0f, 0.0f), baseType, 7, "Mechanism", "MainBody");
	scene.addBox(slider, 0.5f, 0.2f)["filter-groupIndex"] = -1;
	if (!properties.empty())
		SceneBuilder::setStringProperty(scene.body(slider), "CustomProperty", properties);
	Json::Value& rail = scene.addJoint("prismatic", base, slider);
	rail["name"] = "PrismaticMechanismJoint";
	SceneBuilder::setPart(rail, baseType, 7, "Joint");
	SceneBuilder::setVector(rail, "localAxisA", b2Vec2(0.0f, 1.0f));
	rail["enableLimit"] = true;
	SceneBuilder::setFloat(rail, "lowerLimit", -1.0f);
	SceneBuilder::setFloat(rail, "upperLimit", 1.0f);
	rail["enableMotor"] = true;
	SceneBuilder::setFloat(rail, "maxMotorForce", 10000.0f);
	SceneBuilder::setFloat(rail, "motorSpeed", 0.25f);
	return scene;
}

PrismaticMechanism* mechanismOf(const Level& level)
{
	return level.find<PrismaticMechanism>("Mechanism");
}

/// Steps until the state changes from the given one (at most ten seconds).
int stepWhile(Level& level, PrismaticMechanism* mechanism, int state)
{
	int steps = 0;
	while (mechanism->getState() == state && steps < 600)
	{
		level.steps(1);
		++steps;
	}
	return steps;
}
} // namespace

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
	level.steps(30);
	EXPECT_EQ(calls, 1);
	EXPECT_NEAR(mechanism->getJoint()->GetJointTranslation(), -1.0f, 0.02f);
}

TEST(PrismaticMechanismTest, LowerLimitCallbackRunsBeforeTheEndHandler)
{
	Level level(mechanismScene("{\"DownSpeed\": -4.0, \"UpSpeed\": 1.5}"));
	PrismaticMechanism* mechanism = mechanismOf(level);
	ASSERT_NE(mechanism, nullptr);
	EXPECT_FLOAT_EQ(mechanism->getDownSpeed(), -4.0f);
	EXPECT_FLOAT_EQ(mechanism->getUpSpeed(), 1.5f);
	std::vector<int> statesSeen;
	mechanism->lowerLimitCallback = [mechanism, &statesSeen] { statesSeen.push_back(mechanism->getState()); };
	mechanism->moveToLowerLimit();
	stepWhile(level, mechanism, 1);
	level.steps(20);
	EXPECT_EQ(statesSeen, std::vector<int>{1}) << "once, while still moving down";
	EXPECT_EQ(mechanism->getState(), 3);
}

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
	mechanism->moveToLowerLimit();
	EXPECT_FLOAT_EQ(mechanism->getJoint()->GetMotorSpeed(), -2.7f);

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
		loadState(mechanism, bad);
		EXPECT_EQ(mechanism->getState(), 0);
		EXPECT_FLOAT_EQ(mechanism->getJoint()->GetMotorSpeed(), 0.5f);
	}
}

TEST(PrismaticMechanismTest, WithoutItsJointItStaysStill)
{
	SceneBuilder scene = mechanismScene();
	scene.joint(0)["name"] = "SomethingElse";
	Level level(scene);
	PrismaticMechanism* mechanism = mechanismOf(level);
	ASSERT_NE(mechanism, nullptr);
	EXPECT_EQ(mechanism->getJoint(), nullptr);
	mechanism->moveToLowerLimit();
	level.steps(10);
	EXPECT_EQ(mechanism->getState(), 1);
	loadState(mechanism, member("State", 2));
}
