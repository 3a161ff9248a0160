/*
 * Checks two ruins through their state and collision filters. The bones go from whole through
 * breaking and fading to hidden, with the fade run by engine actions that the test advances
 * itself. The holder switches its contact off and gets the original filter back on load. Both use
 * one scene builder, which adds a skeleton only if given an image name.
 */
#include "../ObjectTestSupport.h"

#include "engine/base/Director.h"
#include "engine/actions/ActionManager.h"
#include "objects/ruins/Act2Bones.h"
#include "objects/ruins/ColoumnHolder.h"
#include "world/display/SkeletonAnimationBody.h"

using namespace objecttest;

namespace
{
SceneBuilder ruinScene(const std::string& key, const std::string& imageName = "")
{
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), key, 5, "Ruin");
	Json::Value& fixture = scene.addBox(body, 0.5f, 0.5f);
	// A category other than Box2D's default of 1 makes the later restore recognisable.
	fixture["filter-categoryBits"] = 4;
	setFixturePart(fixture, key, 5, "Main");
	if (!imageName.empty())
	{
		Json::Value& image = scene.addImage(body, "", 1.0f, imageName);
		SceneBuilder::setPart(image, key, 5, imageName);
		SceneBuilder::setStringProperty(image, "AnimationFile",
		                                writeSkeleton(key, {"Wait", "Breaking", "Broken"}));
	}
	addPlayer(scene, b2Vec2(5.0f, 2.0f), false);
	return scene;
}
} // namespace

TEST(Act2BonesTest, PlacedUnderThePlayerBrokenThenFadedAndLoadsRestoreTheLook)
{
	Level level(ruinScene("Act2Bones", "Animation"));
	auto* bones = level.find<Act2Bones>("Ruin");
	ASSERT_NE(bones, nullptr);
	EXPECT_EQ(bones->getType(), 255);
	EXPECT_EQ(bones->getState(), 0);
	bones->setTransform(3.0f, 1.0f, 0.5f);
	EXPECT_EQ(bones->getMainBody()->GetPosition(), b2Vec2(3.0f, 1.0f));
	bones->startBreaking();
	EXPECT_EQ(bones->getState(), 1);
	bones->fadeOut();
	// State 3 means the fade is running; 4 follows only once the actions have been advanced.
	EXPECT_EQ(bones->getState(), 3);
	auto* skeleton = bones->findSkeletonAnimation("Animation");
	// The level's nodes are not on a running scene here: their actions start paused.
	skeleton->resume();
	// Forty updates of 1/60 s make about 0.67 s, enough for the fade to finish. The action manager
	// is updated directly because no running scene does it.
	for (int i = 0; i < 40; ++i)
		engine::Director::getInstance()->getActionManager()->update(1.0f / 60.0f);
	EXPECT_EQ(bones->getState(), 4);
	EXPECT_EQ(skeleton->getOpacity(), 0);
	// From hidden back to 2: a load must be able to undo the fade, not just move the state
	// forward.
	loadState(bones, member("State", 2));
	EXPECT_EQ(bones->getState(), 2);
	loadState(bones, member("State", 4));
	EXPECT_EQ(bones->getState(), 4) << "a load hides at once";
}

TEST(ColoumnHolderTest, DisabledContactTouchesNothingAndOnlyAnUnsetFlagRestoresIt)
{
	Level level(ruinScene("ColoumnHolder"));
	auto* holder = level.find<ColoumnHolder>("Ruin");
	ASSERT_NE(holder, nullptr);
	EXPECT_EQ(holder->getType(), 211);
	b2Fixture* fixture = holder->getMainBody()->GetFixtureList();
	holder->disableContact();
	// The second call must not store the already zeroed filter as the original, or the load below
	// would restore 0 instead of 4.
	holder->disableContact();
	EXPECT_EQ(fixture->GetFilterData().categoryBits, 0);
	EXPECT_EQ(fixture->GetFilterData().maskBits, 0);
	loadState(holder, member("_disableContact", true));
	EXPECT_EQ(fixture->GetFilterData().categoryBits, 0);
	loadState(holder, member("_disableContact", false));
	EXPECT_EQ(fixture->GetFilterData().categoryBits, 4);
	EXPECT_FALSE(holder->isContactDisabled());
}
