// Skeletons the generator ships for objects whose code sets and mixes animations by name: every
// name must be there, or the object stays in its first pose (or is not drawn at all) and the log
// fills with misses.
#include "app/state/GameSettings.h"
#include "engine/nodes/Scene.h"
#include "level/world/HardcoreHeartsView.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "support/FrameStepper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace generated_skeletons_test
{
struct ShippedSkeleton
{
	const char* folder;
	std::vector<const char*> animations;
};

skeleton::SkeletonAnimation* loadShipped(const std::string& folder)
{
	return skeleton::SkeletonAnimation::createWithJsonFile(folder + "/skeleton.json", folder + "/skeleton.atlas");
}

std::string currentAnimation(skeleton::SkeletonAnimation* node)
{
	skeleton::TrackEntry* track = node ? node->getCurrent(0) : nullptr;
	return track ? track->getAnimationName() : std::string();
}

TEST(GeneratedSkeletons, CarryEveryAnimationTheirObjectsSetOrMix)
{
	const ShippedSkeleton skeletons[] = {
		// The HUD's hardcore hearts: the first row and level 15's second row.
		{"world/animations/Heart", {"On", "Off", "On1", "Off1"}},
		// The hanging bell, and the same bell carried as an item (lying, going into the ring).
		{"world/animations/Bell", {"Wait", "Ring", "Broken", "Lie", "Inventory"}},
	};
	for (const ShippedSkeleton& shipped : skeletons)
	{
		SCOPED_TRACE(shipped.folder);
		skeleton::SkeletonAnimation* node = loadShipped(shipped.folder);
		ASSERT_NE(node, nullptr);
		ASSERT_TRUE(node->isLoaded());
		const skeleton::SkeletonData& data = *node->getSkeletonData();
		for (const char* animation : shipped.animations)
			EXPECT_NE(data.findAnimation(animation), nullptr) << animation;
	}
}

// The carried bell lies on its side on the skeleton's origin (the item's resting point), like the
// hanging bell's mouth does: neither sunk into the ground nor floating above it.
TEST(GeneratedSkeletons, TheBellItemLiesOnTheGround)
{
	skeleton::SkeletonAnimation* bell = loadShipped("world/animations/Bell");
	ASSERT_NE(bell, nullptr);
	bell->setAnimation(0, "Lie", true);
	bell->update(0.1f);
	ASSERT_EQ(currentAnimation(bell), "Lie");
	const engine::Rect lying = bell->getBoundingBox();
	EXPECT_NEAR(lying.origin.y, 0.0f, 3.0f);
	EXPECT_NEAR(lying.origin.x + lying.size.width * 0.5f, 0.0f, 6.0f) << "centred on its resting point";
}

// The view builds its hearts from the shipped files: every heart is drawn and shows the
// animation the view asked for, and a lost life switches to one that exists.
TEST(GeneratedSkeletons, HardcoreHeartsFindEveryAnimationTheyAskFor)
{
	FrameStepper frames;
	engine::Scene* hud = engine::Scene::create();
	frames.runScene(hud);
	GameSettings* settings = GameSettings::getInstance();
	const int storedLives = settings->getHardcoreLiveCount();
	{
		HardcoreHeartsView hearts(2, hud, true);
		for (int key = 1; key <= 3; ++key)
		{
			SCOPED_TRACE(key);
			ASSERT_NE(hearts.getHeart(key), nullptr);
			EXPECT_TRUE(hearts.getHeart(key)->isLoaded());
			EXPECT_EQ(currentAnimation(hearts.getHeart(key)), key <= 2 ? "On" : "Off");
		}
		for (int key = 0; key < 3; ++key)
		{
			SCOPED_TRACE(key);
			ASSERT_NE(hearts.getSecondRowHeart(key), nullptr);
			EXPECT_EQ(currentAnimation(hearts.getSecondRowHeart(key)), "On1");
		}
		EXPECT_GT(hearts.getHeartsNode()->getContentSize().width, 0.0f) << "a heart with no size lays out no row";
		hearts.loseHeart();
		EXPECT_EQ(currentAnimation(hearts.getHeart(2)), "Off");
		EXPECT_EQ(currentAnimation(hearts.getHeart(1)), "On");
	}
	settings->setHardcoreLiveCount(storedLives);
	frames.runScene();
}
} // namespace generated_skeletons_test
