/*
 * Drives the level strip's items, the layer that scrolls them and the menu's key listener by
 * direct calls instead of through the input queue. The fixture runs a scene on a frame stepper, so
 * that scrolls and animation events advance only when a test steps the frames. The first test is
 * one continuous walk through focus, scroll, press and the press event, where later expectations
 * build on the state left by earlier ones.
 */
#include "engine/nodes/Scene.h"
#include "level/scenes/LevelInfo.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "support/FrameStepper.h"
#include "ui/menu/LevelsMenuItem.h"
#include "ui/menu/LevelsMenuLayer.h"
#include "ui/menu/MainMenuControlListener.h"
#include "input/ControllerKeyEvent.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class LevelsMenuTest : public testing::Test
{
protected:
	void SetUp() override { scene = stepper.runScene(); }

	// Only the name and the opened flag vary. The items take a raw pointer to the info, so a test
	// keeps the result in a local declared before its item.
	std::unique_ptr<LevelInfo> level(const std::string& name, bool opened)
	{
		return std::make_unique<LevelInfo>(0, "lvl1.json", name, "level1.xml", 0, opened, false, "1.png");
	}

	FrameStepper stepper;
	engine::Scene* scene = nullptr;
};

TEST_F(LevelsMenuTest, FrameStatesFollowFocusAndThePressEvent)
{
	auto open = level("level1", true);
	auto locked = level("level2", false);
	LevelsMenuItem first(open.get());
	LevelsMenuItem second(locked.get());
	ASSERT_NE(first.getFrame(), nullptr);
	EXPECT_NE(first.getPicture(), nullptr);
	EXPECT_EQ(first.getState(), LevelsMenuItemState::UnselectedUnlocked);
	EXPECT_EQ(second.getState(), LevelsMenuItemState::UnselectedLocked);

	LevelsMenuLayer* layer = LevelsMenuLayer::create();
	scene->addChild(layer);
	layer->addItem(&first);
	layer->addItem(&second);
	EXPECT_LT(second.getFrame()->getPositionY(), first.getFrame()->getPositionY()) << "stacked downwards";

	// Focus scrolls the strip; the menu's done waits for the end of the scroll.
	int done = 0;
	second.focus([&done]() { ++done; });
	EXPECT_EQ(second.getState(), LevelsMenuItemState::SelectedUnlocked) << "a focused locked frame looks open";
	EXPECT_EQ(done, 0);
	EXPECT_TRUE(layer->scrollTo("level1")) << "a scroll while one runs is ignored, its done still comes";
	stepper.stepSeconds(0.4f);
	EXPECT_EQ(done, 1);
	EXPECT_FLOAT_EQ(layer->getContent()->getPositionY(), -second.getFrame()->getPositionY());
	second.unfocus();
	// Losing the focus does not bring the locked look back: this item began as UnselectedLocked.
	EXPECT_EQ(second.getState(), LevelsMenuItemState::UnselectedUnlocked);

	int presses = 0;
	first.onPress = [&presses]() { ++presses; };
	first.press();
	EXPECT_EQ(first.getState(), LevelsMenuItemState::Press);
	EXPECT_EQ(presses, 0) << "the level starts at the animation's event, not at the key";
	first.unfocus();
	EXPECT_EQ(first.getState(), LevelsMenuItemState::Press) << "focus changes leave a pressed frame alone";
	stepper.stepSeconds(0.5f);
	EXPECT_EQ(presses, 1);
	EXPECT_EQ(first.getState(), LevelsMenuItemState::Pressed);
	EXPECT_EQ(layer->findItem("nothing"), nullptr);
	// The items are locals of this body, so the layer leaves the scene before they are destroyed.
	layer->removeFromParent();
}

TEST(MainMenuControlListenerTest, BackKeysAreSeenButNeverConsumed)
{
	MainMenuControlListener listener(nullptr);
	EXPECT_EQ(listener.getPriority(), 0);
	for (int key : {GK_ESCAPE, GK_PAD_BACK, GK_PAD_B, GK_ENTER})
	{
		ControllerKeyEvent pressed(CONTROLLER_TYPE_KEYBOARD, key, KEY_STATE_PRESSED, 1.0f);
		ControllerKeyEvent released(CONTROLLER_TYPE_KEYBOARD, key, KEY_STATE_RELEASED, 1.0f);
		EXPECT_FALSE(listener.onKeyEvent(&pressed));
		EXPECT_FALSE(listener.onKeyEvent(&released));
	}
	// Three of the four keys count as back keys, Enter does not. A press with its release counts
	// once, hence 3 and not 6.
	EXPECT_EQ(listener.getBackCount(), 3);
}
} // namespace
