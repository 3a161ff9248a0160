#include "app/scenes/SceneChanges.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/nodes/Scene.h"
#include "level/scenes/AbstractSceneFactory.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "support/FrameStepper.h"
#include "ui/debug/DebugLevelsMenuScene.h"
#include "ui/debug/DebugMenuList.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace
{
using Key = engine::EventKeyboard::KeyCode;

void press(Key code)
{
	engine::EventKeyboard event(code, true);
	engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

bool fileExists(const std::string& path)
{
	struct stat info;
	return ::stat(path.c_str(), &info) == 0;
}

class DebugLevelsMenuSceneTest : public testing::Test
{
protected:
	void SetUp() override
	{
		setCurrentSceneInfo(nullptr);
		LevelsInfo::destroyInstance();
		DebugMenuList::destroyInstance();
	}
	void TearDown() override
	{
		setCurrentSceneInfo(nullptr);
		DebugMenuList::destroyInstance();
		LevelsInfo::destroyInstance();
	}

	// The developer entry's factory builds the list, as goToMainMenu under "-dl" does.
	DebugLevelsMenuScene* buildFromTheDeveloperEntry()
	{
		BaseSceneInfo* entry = DebugMenuList::getInstance()->getMenuEntry();
		if (entry == nullptr)
			return nullptr;
		return dynamic_cast<DebugLevelsMenuScene*>(entry->getSceneFactory()->build(nullptr, nullptr));
	}

	FrameStepper stepper;
};

TEST_F(DebugLevelsMenuSceneTest, ListsTheMenuLevelEveryRowAndExit)
{
	DebugLevelsMenuScene* scene = buildFromTheDeveloperEntry();
	ASSERT_NE(scene, nullptr);
	const std::vector<LevelSceneInfo*> rows = LevelsInfo::getInstance()->getLevels();
	// The developers' playground follows the rows when its scene file ships (it does here).
	ASSERT_EQ(scene->getItemCount(), rows.size() + 3);
	EXPECT_EQ(scene->getItemText(0), "Menu Level");
	for (size_t i = 0; i < rows.size(); ++i)
		EXPECT_EQ(scene->getItemText(i + 1), rows[i]->getLevelInfo()->getName()) << i;
	EXPECT_EQ(scene->getItemText(rows.size() + 1), "lvlTest");
	EXPECT_EQ(scene->getItemText(scene->getItemCount() - 1), "Exit");
}

TEST_F(DebugLevelsMenuSceneTest, KeysMoveTheFocusWithWrapAroundOnceShown)
{
	DebugLevelsMenuScene* scene = buildFromTheDeveloperEntry();
	ASSERT_NE(scene, nullptr);
	press(Key::KEY_DOWN_ARROW);
	EXPECT_EQ(scene->getFocusIndex(), 0u) << "keys before the scene is shown";

	stepper.runScene(scene);
	ASSERT_TRUE(scene->isActive());
	press(Key::KEY_DOWN_ARROW);
	press(Key::KEY_DOWN_ARROW);
	EXPECT_EQ(scene->getFocusIndex(), 2u);
	press(Key::KEY_UP_ARROW);
	press(Key::KEY_UP_ARROW);
	press(Key::KEY_UP_ARROW);
	EXPECT_EQ(scene->getFocusIndex(), scene->getItemCount() - 1);

	// Exit ends the game.
	press(Key::KEY_ENTER);
	EXPECT_TRUE(engine::Director::getInstance()->isEnding());
}

TEST_F(DebugLevelsMenuSceneTest, ChoosingARowDropsItsCheckpointAndSwitchesAfterHalfASecond)
{
	DebugLevelsMenuScene* scene = buildFromTheDeveloperEntry();
	ASSERT_NE(scene, nullptr);
	stepper.runScene(scene);
	LevelSceneInfo* row = LevelsInfo::getInstance()->getLevels().at(1);
	const std::string checkpoint = row->getLevelInfo()->getSaveFilePath();
	std::ofstream(checkpoint) << "x";
	ASSERT_TRUE(fileExists(checkpoint));

	press(Key::KEY_DOWN_ARROW);
	press(Key::KEY_DOWN_ARROW);
	press(Key::KEY_SPACE);
	EXPECT_FALSE(fileExists(checkpoint));
	EXPECT_FALSE(scene->isActive());
	// Input is over: more presses change nothing.
	press(Key::KEY_DOWN_ARROW);
	press(Key::KEY_SPACE);
	EXPECT_EQ(scene->getFocusIndex(), 2u);

	stepper.stepSeconds(0.4f);
	EXPECT_EQ(getCurrentSceneInfo(), nullptr);
	stepper.stepSeconds(0.15f);
	EXPECT_EQ(getCurrentSceneInfo(), row);
	EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene) << "the fade still covers the list";
}
} // namespace
