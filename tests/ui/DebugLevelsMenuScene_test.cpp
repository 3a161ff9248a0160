/*
 * Drives the debug list of levels as a developer would: the scene is built through the factory of
 * the debug menu entry, then gets keys or pointer events, and the tests read back its entries,
 * focus and state. Keys go through the menu clock fixture, which is advanced before each press,
 * while FrameStepper runs the scene and its delayed actions. The rows come from LevelsInfo, and a
 * chosen row ends up as the current scene info. That info, the two lists and the quitter are
 * global, so each test clears them.
 */
#include "app/scenes/SceneChanges.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Scene.h"
#include "level/scenes/AbstractSceneFactory.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "support/FrameStepper.h"
#include "ui/debug/DebugLevelsMenuScene.h"
#include "ui/debug/DebugMenuList.h"
#include "input/MouseKeyEvent.h"
#include "engine/nodes/Label.h"
#include "ui/menu/GameMenuLogic.h"
#include "ui/menu/LabelMenuItem.h"
#include "ui/menu/MenuTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace
{
bool fileExists(const std::string& path)
{
	struct stat info;
	return ::stat(path.c_str(), &info) == 0;
}

class DebugLevelsMenuSceneTest : public testing::Test, public MenuClockFixture
{
protected:
	// The current scene info may point at a row of LevelsInfo, so it is cleared before the list is
	// destroyed. Both lists are then built anew on first use.
	void SetUp() override
	{
		setCurrentSceneInfo(nullptr);
		LevelsInfo::destroyInstance();
		DebugMenuList::destroyInstance();
	}
	void TearDown() override
	{
		// The tests set quitters that capture their local variables by reference, so none may
		// outlive its test.
		GameMenuLogic::setQuitter(nullptr);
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
		// Gives null when there is no entry or the factory builds another kind of scene, so
		// callers assert on the result first.
		return dynamic_cast<DebugLevelsMenuScene*>(entry->getSceneFactory()->build(nullptr, nullptr));
	}

	/// The pointer over an entry's label (no button) or a left click there.
	static void pointer(DebugLevelsMenuScene* scene, size_t entry, int key, int state)
	{
		// The event is placed at the label's own position and goes straight to the scene.
		// GK_MOUSE_OTHER with KEY_STATE_HELD is a hover, GK_MOUSE_LEFT with KEY_STATE_PRESSED a
		// click.
		auto* item = static_cast<LabelMenuItem*>(scene->getMenu()->items[entry]);
		const engine::Vec2 at = item->label->getPosition();
		MouseKeyEvent event(key, state, 1.0f, at.x, at.y);
		scene->onKeyEvent(&event);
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
	// With 10 rows there are 13 entries: Menu Level at 0, the rows at 1 to 10, lvlTest at 11 and
	// Exit at 12. A row's entry is therefore its index plus one.
	ASSERT_EQ(scene->getMenu()->items.size(), scene->getItemCount());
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
	advance(1.0);
	key(GK_DOWN_ARROW);
	EXPECT_EQ(scene->getMenu()->current, 0) << "keys before the scene is shown";

	stepper.runScene(scene);
	ASSERT_TRUE(scene->isActive());
	for (int i = 0; i < 2; ++i)
	{
		advance(0.3);
		key(GK_DOWN_ARROW);
	}
	// Two presses down lead from 0 to 2. The three presses up that follow go to 1, to 0 and then
	// round to the last entry, Exit, which Enter presses below.
	EXPECT_EQ(scene->getMenu()->current, 2);
	for (int i = 0; i < 3; ++i)
	{
		advance(0.3);
		key(GK_UP_ARROW);
	}
	EXPECT_EQ(scene->getMenu()->current, static_cast<int>(scene->getItemCount()) - 1);

	// Exit ends the game.
	bool quit = false;
	GameMenuLogic::setQuitter([&quit]() { quit = true; });
	advance(0.3);
	key(GK_ENTER);
	EXPECT_TRUE(quit);
}

TEST_F(DebugLevelsMenuSceneTest, ChoosingARowDropsItsCheckpointAndSwitchesAfterHalfASecond)
{
	DebugLevelsMenuScene* scene = buildFromTheDeveloperEntry();
	ASSERT_NE(scene, nullptr);
	stepper.runScene(scene);
	// Row 1 is entry 2, since Menu Level comes first, so two presses down reach it.
	LevelSceneInfo* row = LevelsInfo::getInstance()->getLevels().at(1);
	const std::string checkpoint = row->getLevelInfo()->getSaveFilePath();
	// The stream is a temporary and closes at the end of the statement, so the file is on disk
	// before the check.
	std::ofstream(checkpoint) << "x";
	ASSERT_TRUE(fileExists(checkpoint));

	for (int i = 0; i < 2; ++i)
	{
		advance(0.3);
		key(GK_DOWN_ARROW);
	}
	advance(0.3);
	key(GK_ENTER);
	// The checkpoint goes with the press itself, before any frame has run, and not with the later
	// switch.
	EXPECT_FALSE(fileExists(checkpoint));
	EXPECT_FALSE(scene->isActive());
	// Input is over: more presses change nothing, and the list goes once the press has returned.
	advance(0.3);
	key(GK_DOWN_ARROW);
	ASSERT_NE(scene->getMenu(), nullptr);
	EXPECT_EQ(scene->getMenu()->current, 2);
	stepper.step();
	EXPECT_EQ(scene->getMenu(), nullptr);

	// The two spans add up to the half second: at 0.35 the row must not be current yet, and after
	// another 0.15 it must be.
	stepper.stepSeconds(0.35f);
	EXPECT_EQ(getCurrentSceneInfo(), nullptr);
	stepper.stepSeconds(0.15f);
	EXPECT_EQ(getCurrentSceneInfo(), row);
	EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene) << "the fade still covers the list";
}

TEST_F(DebugLevelsMenuSceneTest, HoverFocusesWithoutMovingTheCurrentEntryAndAClickPressesOnce)
{
	DebugLevelsMenuScene* scene = buildFromTheDeveloperEntry();
	ASSERT_NE(scene, nullptr);
	stepper.runScene(scene);
	GameMenu* menu = scene->getMenu();
	const size_t exitEntry = scene->getItemCount() - 1;
	// A counter rather than a flag, since the last part has to tell one quit from two.
	int quits = 0;
	GameMenuLogic::setQuitter([&quits]() { ++quits; });

	// A click on an entry the pointer has not focused does nothing.
	pointer(scene, exitEntry, GK_MOUSE_LEFT, KEY_STATE_PRESSED);
	EXPECT_EQ(quits, 0);

	pointer(scene, exitEntry, GK_MOUSE_OTHER, KEY_STATE_HELD);
	EXPECT_TRUE(menu->items[exitEntry]->focused);
	EXPECT_FALSE(menu->items[0]->focused) << "entries away from the pointer lose the look";
	EXPECT_EQ(menu->current, 0) << "the keyboard's entry stays current";

	// Moving on unfocuses the entry left behind.
	pointer(scene, 3, GK_MOUSE_OTHER, KEY_STATE_HELD);
	EXPECT_FALSE(menu->items[exitEntry]->focused);
	EXPECT_TRUE(menu->items[3]->focused);

	// The pointer has to return to Exit first, because a click counts only on the entry that has
	// the focus.
	pointer(scene, exitEntry, GK_MOUSE_OTHER, KEY_STATE_HELD);
	pointer(scene, exitEntry, GK_MOUSE_LEFT, KEY_STATE_PRESSED);
	pointer(scene, exitEntry, GK_MOUSE_LEFT, KEY_STATE_PRESSED);
	EXPECT_EQ(quits, 1) << "the listener turns itself off after a click";
	EXPECT_FALSE(scene->isEnabled());
}
} // namespace
