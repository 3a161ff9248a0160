/*
 * Checks a lift whose behaviour is driven by the events in its skeleton animation. A scene with
 * one lift is built in memory around a small skeleton written to disk, and the tests then advance
 * that skeleton by hand to reach each event at a known time. The skeleton must be written before
 * the level is made from the scene.
 */
#include "../ObjectTestSupport.h"

#include "objects/setpieces/SpineLift.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/properties/BodyUserData.h"

using namespace objecttest;

namespace
{
SceneBuilder liftScene()
{
	SkeletonBuilder skeleton;
	skeleton.bone("root").slot("body", "root", "body").region("body", "body", 16, 16);
	skeleton.animation("Down", 0.5f).animation("Active", 2.0f);
	skeleton.event("Active", "start_move_down", 0.5f).event("Active", "grab", 1.0f).event("Active", "start_close", 1.5f);
	skeleton.write(resourceFolder() + "/world/animations/TestSpineLift");

	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "SpineLift", 6, "SpineLift");
	scene.addBox(body, 1.0f, 0.3f);
	Json::Value& image = scene.addImage(body, "", 1.0f, "Animation");
	SceneBuilder::setPart(image, "SpineLift", 6, "Animation");
	SceneBuilder::setStringProperty(image, "AnimationFile", "TestSpineLift/skeleton");
	return scene;
}
} // namespace

TEST(SpineLiftTest, ActiveRunsItsEventsAndFallsBackDown)
{
	Level level(liftScene());
	auto* lift = level.find<SpineLift>("SpineLift");
	ASSERT_NE(lift, nullptr);
	EXPECT_EQ(lift->getType(), 249);
	EXPECT_FALSE(lift->isActive());
	SkeletonAnimationBody* skeleton = lift->findSkeletonAnimation("Animation");
	skeleton->update(1.0f);
	EXPECT_FALSE(lift->isActive()) << "the end of Down changes nothing";

	lift->activate();
	EXPECT_EQ(level.started("SPINE_LIFT_DIVE"), 1);
	skeleton->update(1.2f);
	EXPECT_EQ(level.started("SPINE_LIFT_DIVE"), 2) << "the dive event";
	EXPECT_TRUE(lift->isActive()) << "grab with no callback does nothing";
	int grabs = 0;
	lift->grabCallback = [&] { ++grabs; };
	// Activating again restarts Active from 0 s: the next 1.2 s pass grab at 1.0 s a second time,
	// now with a callback to count it.
	lift->activate();
	skeleton->update(1.2f);
	EXPECT_EQ(grabs, 1);
	// Reaches 1.7 s, past start_close at 1.5 s but short of the 2.0 s end, so the lift is still
	// active.
	skeleton->update(0.5f);
	EXPECT_EQ(level.started("SPINE_LIFT_CLOSE"), 1);
	EXPECT_TRUE(lift->isActive());
	skeleton->update(0.5f);
	EXPECT_FALSE(lift->isActive());
}

TEST(SpineLiftTest, SetPositionLeavesNothingToInterpolate)
{
	Level level(liftScene());
	auto* lift = level.find<SpineLift>("SpineLift");
	level.steps(2);
	// Previous and rendered values must both take the new place, or drawing would blend from the
	// old one.
	lift->setPosition(b2Vec2(3.0f, -2.0f), 0.5f);
	const BodyUserData* data = BodyUserData::of(lift->getMainBody());
	ASSERT_NE(data, nullptr);
	EXPECT_FLOAT_EQ(data->renderedX, 3.0f);
	EXPECT_FLOAT_EQ(data->previousX, 3.0f);
	EXPECT_FLOAT_EQ(data->renderedY, -2.0f);
	EXPECT_FLOAT_EQ(data->previousAngle, 0.5f);
	EXPECT_FLOAT_EQ(lift->getMainBody()->GetAngle(), 0.5f);
}
