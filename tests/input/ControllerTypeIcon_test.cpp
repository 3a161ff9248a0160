/*
 * Checks the icon that flashes in the top right corner when the active input device changes. The
 * fixture puts two transparent icons under one parent and lets ControllerTypeIcon build an
 * indicator function over them. The tests call it with a device type, step time forward and read
 * opacity, position and the parent's visibility.
 */
#include "engine/base/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "input/ControllerTypeIcon.h"
#include "support/FrameStepper.h"

#include <gtest/gtest.h>

namespace
{
class ControllerTypeIconTest : public testing::Test
{
protected:
	void SetUp() override
	{
		engine::Scene* scene = stepper.runScene();
		parent = engine::Node::create();
		scene->addChild(parent);
		keyboard = engine::Node::create();
		gamepad = engine::Node::create();
		for (engine::Node* icon : {keyboard, gamepad})
		{
			icon->setContentSize(engine::Size(100.0f, 50.0f));
			icon->setScale(0.3f);
			icon->setOpacity(0);
			parent->addChild(icon);
		}
		indicator = ControllerTypeIcon::makeIndicator(keyboard, gamepad);
	}

	FrameStepper stepper;
	engine::Node* parent = nullptr;
	engine::Node* keyboard = nullptr;
	engine::Node* gamepad = nullptr;
	GameSettings::ControllerTypeIndicator indicator;
};

TEST_F(ControllerTypeIconTest, BothPadKindsFlashTheGamepadInTheTopRightCorner)
{
	// Types 1 and 2 share the gamepad icon. Each round lasts 1.2 seconds, long enough for the
	// flash to end before the next begins.
	for (int type : {1, 2})
	{
		indicator(type, parent);
		stepper.stepSeconds(0.4f);
		EXPECT_EQ(gamepad->getOpacity(), 255) << type;
		EXPECT_EQ(keyboard->getOpacity(), 0) << type;
		stepper.stepSeconds(0.8f);
		EXPECT_EQ(gamepad->getOpacity(), 0) << type;
	}
	const engine::Size window = engine::Director::getInstance()->getWinSize();
	// The offset is the scaled icon size: 100 * 0.3 = 30 from the right edge, and 50 * 0.3 = 15
	// from the top.
	EXPECT_FLOAT_EQ(gamepad->getPositionX(), window.width - 100.0f * 0.3f);
	EXPECT_FLOAT_EQ(gamepad->getPositionY(), window.height - 50.0f * 0.3f);
}

TEST_F(ControllerTypeIconTest, ASecondChangeCutsTheFirstFlashAndKeepsAHiddenParentShown)
{
	parent->setVisible(false);
	indicator(1, parent);
	EXPECT_TRUE(parent->isVisible()) << "shown for the flash";
	stepper.stepSeconds(0.5f);
	indicator(0, parent);
	EXPECT_EQ(gamepad->getOpacity(), 0) << "the first flash is cut off at once";
	stepper.stepSeconds(1.3f);
	EXPECT_EQ(keyboard->getOpacity(), 0);
	EXPECT_TRUE(parent->isVisible()) << "the second flash found it visible";

	// This flash finds the parent visible. The parent is then hidden by hand, so the next call has
	// to show it and hide it again.
	indicator(2, parent);
	parent->setVisible(false);
	indicator(2, parent);
	stepper.stepSeconds(1.3f);
	EXPECT_FALSE(parent->isVisible()) << "hidden again after a flash that showed it";
}
} // namespace
