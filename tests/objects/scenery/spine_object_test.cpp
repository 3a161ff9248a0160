/*
 * Takes a skeleton-driven object through on, off and the two turns between them, once with turning
 * animations and once without. The list of animations written into the skeleton decides which way
 * it behaves. Hooks append to a list or counter, so their order and number can be checked along
 * with the state.
 */
#include "../ObjectTestSupport.h"

#include "objects/scenery/DefaultSpineObject.h"
#include "world/display/SkeletonAnimationBody.h"

using namespace objecttest;

namespace
{
SceneBuilder spineScene(const std::string& file, const std::vector<std::string>& animations)
{
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "DefaultSpineObject", 3, "Lamp");
	setFixturePart(scene.addBox(body, 0.5f, 0.5f), "DefaultSpineObject", 3, "Main");
	Json::Value& image = scene.addImage(body, "", 1.0f, "DefaultSpineObjectSpine");
	SceneBuilder::setPart(image, "DefaultSpineObject", 3, "DefaultSpineObjectSpine");
	// writeSkeleton creates the files and returns the name stored here, so they exist before the
	// Level loads the scene.
	SceneBuilder::setStringProperty(image, "AnimationFile", writeSkeleton(file, animations));
	addPlayer(scene, b2Vec2(5.0f, 2.0f));
	return scene;
}

void finish(SkeletonAnimationBody* skeleton)
{
	// Two seconds of updates have to outlast a turn, because the final state is reached when the
	// turning animation ends.
	for (int i = 0; i < 120; ++i)
		skeleton->update(1.0f / 60.0f);
}
} // namespace

TEST(DefaultSpineObjectTest, TurnsThroughItsAnimationsAndEverySetterFiresItsHookAgain)
{
	Level level(spineScene("SpineLamp", {"On", "Off", "TurningOn", "TurningOff"}));
	auto* lamp = level.find<DefaultSpineObject>("Lamp");
	ASSERT_NE(lamp, nullptr);
	EXPECT_EQ(lamp->getType(), 124);
	EXPECT_EQ(lamp->getState(), 1);
	EXPECT_TRUE(lamp->hasTurningAnimations());
	std::vector<std::string> calls;
	lamp->onOn = [&] { calls.push_back("on"); };
	lamp->onOff = [&] { calls.push_back("off"); };
	lamp->onTurningOn = [&] { calls.push_back("turningOn"); };
	lamp->onTurningOff = [&] { calls.push_back("turningOff"); };
	auto* skeleton = lamp->findSkeletonAnimation("DefaultSpineObjectSpine");

	lamp->turnOn();
	EXPECT_EQ(lamp->getState(), 2);
	finish(skeleton);
	EXPECT_EQ(lamp->getState(), 0);
	lamp->setOn();
	// The turn gives "turningOn" and then "on"; setOn adds the second "on" although the lamp was
	// on already.
	EXPECT_EQ(calls, (std::vector<std::string>{"turningOn", "on", "on"}));

	// State 3 is the turn towards off, so the skeleton has to run before state 1 is reached. The 8
	// loaded afterwards is ignored.
	loadState(lamp, member("State", 3));
	finish(skeleton);
	EXPECT_EQ(lamp->getState(), 1);
	EXPECT_EQ(calls.back(), "off") << "a state saved turning replays the turn";
	loadState(lamp, member("State", 8));
	EXPECT_EQ(lamp->getState(), 1);
}

TEST(DefaultSpineObjectTest, WithoutTurningAnimationsTurnsJumpStraightThere)
{
	Level level(spineScene("SpineSwitch", {"On", "Off"}));
	auto* lamp = level.find<DefaultSpineObject>("Lamp");
	ASSERT_NE(lamp, nullptr);
	EXPECT_FALSE(lamp->hasTurningAnimations());
	int on = 0;
	lamp->onOn = [&] { ++on; };
	lamp->turnOn();
	// No skeleton update has run yet: without a turning animation the state and the hook follow
	// within the call itself.
	EXPECT_EQ(lamp->getState(), 0);
	EXPECT_EQ(on, 1);
	lamp->turnOff();
	EXPECT_EQ(lamp->getState(), 1);
}
