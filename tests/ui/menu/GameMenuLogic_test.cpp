/*
 * Plays the game menu with simulated keys and checks what it does to levels, settings and
 * checkpoint files. The fixture replaces the level starter and the quitter with recorders, so a
 * chosen level lands in started and an exit is counted in quits. Two clocks are involved: press()
 * moves the menu clock so that a key is accepted, while a level start is waited for with 0.15 s of
 * frames from the stepper. Progress is set with completeLevels before the menu is built, because
 * the entry list, and so the index of each entry, depends on it.
 */
#include "app/state/GameSettings.h"
#include "content/WorldContent.h"
#include "content/WorldLoader.h"
#include "engine/nodes/Layer.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneBuilder.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "support/FrameStepper.h"
#include "ui/menu/ConfirmMessage.h"
#include "ui/menu/GameMenuGameScene.h"
#include "ui/menu/GameMenuItem.h"
#include "ui/menu/GameMenuLogic.h"
#include "ui/menu/GameMenuWorld.h"
#include "ui/menu/LevelsMenuItem.h"
#include "ui/menu/LevelsMenuLayer.h"
#include "ui/menu/MenuTestSupport.h"
#include "content/statistics/GameStatistics.h"
#include "support/UiTestSupport.h"
#include "app/state/StateFileStorage.h"
#include "view/camera/BaseCameraPoint.h"
#include "app/state/ObjectState.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
// Any failure of stat counts as absent, and a directory would count as present; only the result
// code matters here.
bool fileExists(const std::string& path)
{
	struct stat info;
	return ::stat(path.c_str(), &info) == 0;
}

using Keys = std::vector<std::string>;

/// Marks the first count rows of the table completed and the next one opened.
void completeLevels(size_t count)
{
	std::vector<LevelSceneInfo*> rows = LevelsInfo::getInstance()->getLevels();
	// Every row is written, so earlier progress is overwritten in both directions. With count 2,
	// rows 0 and 1 are completed and rows 0 to 2 opened; with count 0 only row 0 is opened; with
	// the full size every row is both.
	for (size_t i = 0; i < rows.size(); ++i)
	{
		LevelInfo* record = rows[i]->getLevelInfo();
		record->setCompleted(i < count);
		record->setOpened(i <= count);
	}
}

class GameMenuLogicTest : public testing::Test, public MenuClockFixture
{
protected:
	void SetUp() override
	{
		// Drops the table an earlier test may have left in memory; the next getInstance() makes a
		// new one.
		LevelsInfo::destroyInstance();
		// The menu reads the saved table at set-up: a table saved by an earlier new game goes.
		LevelsInfo::getInstance()->getStorage()->removeFile();
		GameSettings* settings = GameSettings::getInstance();
		settings->setDebugMode(false);
		settings->setGameComplite(false);
		settings->setHardcore(false);
		// Set to 1 so that the 3 lives expected after a new game can only have come from the menu.
		settings->setHardcoreLiveCount(1);
		GameMenuLogic::setLevelStarter([this](LevelSceneInfo* level) { started.push_back(level); });
		GameMenuLogic::setQuitter([this]() { ++quits; });
	}
	void TearDown() override
	{
		// Both hooks are static and hold lambdas that capture this fixture, so they must go before
		// the fixture does.
		GameMenuLogic::setLevelStarter(nullptr);
		GameMenuLogic::setQuitter(nullptr);
		GameSettings* settings = GameSettings::getInstance();
		settings->setDebugMode(false);
		settings->setGameComplite(false);
		LevelsInfo::destroyInstance();
	}

	/// The menu planet, settled for a second of the menu clock.
	GameMenuLogic* buildMenu(const std::string& dialogs = "acts.xml")
	{
		GameMenuLogic* logic = buildMenuLevel(stepper, dialogs);
		advance(1.0);
		return logic;
	}

	/// One accepted key: the menu clock moves past the gate first.
	void press(int code)
	{
		// 0.3 s is longer than the 0.2 s a menu waits between two actions; without it the second
		// of two presses in a row would be dropped.
		advance(0.3);
		key(code);
	}

	FrameStepper stepper;
	// Rows in the order the menu asked to start them; a size of 1 also proves that nothing was
	// started twice.
	std::vector<LevelSceneInfo*> started;
	int quits = 0;
};

TEST_F(GameMenuLogicTest, EntryListsFollowTheProgress)
{
	GameSettings* settings = GameSettings::getInstance();
	// A count, not an index: passed to completeLevels it completes every row.
	const size_t lastRow = LevelsInfo::getInstance()->getLevels().size();
	struct Case
	{
		size_t completed;
		bool gameComplete;
		bool debug;
		Keys keys;
	};
	const Keys base = {"NEW_GAME", "CHOISE_CHAPTER", "OPTIONS", "AUTORS", "STATISTIC", "EXIT"};
	// Puts front before the six base keys and back after them. front is taken by value and grown
	// in place, so base stays as it is for the next case: with({"CONTINUES"}) gives seven keys,
	// with "NEW_GAME" second.
	auto with = [&base](Keys front, Keys back = {}) {
		front.insert(front.end(), base.begin(), base.end());
		front.insert(front.end(), back.begin(), back.end());
		return front;
	};
	const Case cases[] = {
		{0, false, false, base},
		{1, false, false, with({"CONTINUES"})},
		// Every level done: the continue row is the finished last level, so no "CONTINUES".
		{lastRow, true, false, with({"NEW_GAME_HARDCORE"})},
		{3, true, true, with({"CONTINUES", "NEW_GAME_HARDCORE"}, {"DEVELOPER"})},
	};
	// No menu is built here, as mainEntryKeys is static. The cases share one table, which works
	// because completeLevels rewrites each row.
	for (const Case& c : cases)
	{
		completeLevels(c.completed);
		settings->setGameComplite(c.gameComplete);
		settings->setDebugMode(c.debug);
		EXPECT_EQ(GameMenuLogic::mainEntryKeys(), c.keys) << c.completed << " levels done";
	}
}

TEST_F(GameMenuLogicTest, AFreshMenuShowsSixEntriesAndStartsAtChapterOne)
{
	GameMenuLogic* logic = buildMenu();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(logic->getLogicKindId(), 666);
	EXPECT_EQ(logic->getMainEntryKeys().size(), 6u);
	ASSERT_EQ(logic->getMainMenu()->items.size(), 6u);
	EXPECT_TRUE(logic->getMainMenu()->enabled);
	EXPECT_FALSE(logic->getLevelsMenu()->enabled);
	for (int chapter = 0; chapter < 4; ++chapter)
	{
		ASSERT_NE(logic->getChapterPoint(chapter), nullptr) << chapter;
		// Exactly one of the four chapter points may be active, the first.
		EXPECT_EQ(logic->getChapterPoint(chapter)->isActive(), chapter == 0) << chapter;
	}
	// Only level 1 can be chosen in the level select of a new game.
	EXPECT_EQ(logic->getLevelsMenu()->items.size(), 1u);
	EXPECT_EQ(static_cast<LevelsMenuItem*>(logic->getLevelsMenu()->items[0])->getName(), "level1");
	// The layer has an item for level 2 as well, shown locked, though the list that the keys move
	// through leaves it out.
	LevelsMenuItem* second = logic->getLevelsLayer()->findItem("level2");
	ASSERT_NE(second, nullptr);
	EXPECT_EQ(second->getState(), LevelsMenuItemState::UnselectedLocked);
}

TEST_F(GameMenuLogicTest, WithoutItsDialogsTheMenuComesUpEmptyAndLogsEachMissingOnce)
{
	GameMenuLogic* logic = nullptr;
	const std::vector<std::string> lines = loggedWhile([&]() { logic = buildMenu("no_such_menu_dialogs.xml"); });
	ASSERT_NE(logic, nullptr);
	EXPECT_TRUE(logic->getMainMenu()->items.empty());
	EXPECT_EQ(logic->getMainMenu()->getCurrentItem(), nullptr);
	int logoLines = 0;
	const std::string logoMiss = " GameMenuLogic dialog LOGO";
	// Only the end of each line is compared, so whatever the log puts in front does not matter.
	// The length is checked first because the subtraction is unsigned and would wrap round for a
	// shorter line.
	for (const std::string& line : lines)
		logoLines += line.size() >= logoMiss.size() &&
		             line.compare(line.size() - logoMiss.size(), logoMiss.size(), logoMiss) == 0;
	EXPECT_EQ(logoLines, 1);
	// Keys reach an empty menu harmlessly; the level select still works.
	press(GK_DOWN_ARROW);
	press(GK_ENTER);
	stepper.step();
	EXPECT_TRUE(started.empty());
	EXPECT_EQ(logic->getLevelsMenu()->items.size(), 1u);
}

TEST_F(GameMenuLogicTest, NewGameWithoutProgressStartsLevelOneAtOnce)
{
	// One drop is counted beforehand, so the zero at the end shows that the new game cleared the
	// statistics.
	GameStatistics::getInstance()->addBloodDrop();
	GameMenuLogic* logic = buildMenu();
	ASSERT_NE(logic, nullptr);
	press(GK_ENTER); // "NEW_GAME" is the first entry
	// Still unanswered: with no progress to lose, no question is put.
	EXPECT_EQ(logic->getConfirmMessage()->getAnswer(), ConfirmAnswerUnanswered);
	stepper.stepSeconds(0.15f);
	ASSERT_EQ(started.size(), 1u);
	EXPECT_EQ(started[0], LevelsInfo::getInstance()->getFirstLevel());
	EXPECT_EQ(GameSettings::getInstance()->getHardcoreLiveCount(), 3);
	EXPECT_FALSE(GameSettings::getInstance()->isHardcore());
	EXPECT_EQ(GameStatistics::getInstance()->getCount(BloodDrops), 0);
}

TEST_F(GameMenuLogicTest, NewGameWithProgressAsksAndNoGoesBack)
{
	completeLevels(2);
	GameMenuLogic* logic = buildMenu();
	ASSERT_NE(logic, nullptr);
	// With progress "CONTINUES" comes first and "NEW_GAME" moves to index 1, which is why one Down
	// is needed before Enter.
	ASSERT_EQ(logic->getMainEntryKeys()[1], "NEW_GAME");
	GameMenu* main = logic->getMainMenu();
	press(GK_DOWN_ARROW);
	press(GK_ENTER);
	GameMenu* box = logic->getConfirmMessage()->getMenu();
	EXPECT_FALSE(main->enabled);
	EXPECT_TRUE(box->enabled);
	EXPECT_EQ(box->current, 1) << "the question opens on No";

	press(GK_ENTER); // No
	EXPECT_EQ(logic->getConfirmMessage()->getAnswer(), ConfirmAnswerNo);
	EXPECT_FALSE(box->enabled);
	EXPECT_TRUE(main->enabled);
	EXPECT_EQ(main->current, 1) << "back on the entry that asked";
	// Twice the 0.15 s in which a start shows up elsewhere, so an unwanted start would have been
	// recorded by now.
	stepper.stepSeconds(0.3f);
	EXPECT_TRUE(started.empty());
	EXPECT_TRUE(LevelsInfo::getInstance()->getLevels()[0]->getLevelInfo()->isCompleted());

	// The focus is still on the entry that asked, so Enter alone brings the question back; Left
	// then moves from No to Yes.
	press(GK_ENTER);
	press(GK_LEFT_ARROW);
	press(GK_ENTER); // Yes
	stepper.stepSeconds(0.15f);
	ASSERT_EQ(started.size(), 1u);
	EXPECT_EQ(started[0], LevelsInfo::getInstance()->getFirstLevel());
	EXPECT_FALSE(LevelsInfo::getInstance()->getLevels()[0]->getLevelInfo()->isCompleted()) << "progress reset";
}

TEST_F(GameMenuLogicTest, HardcoreWithProgressAsksTwiceThenStartsWithThreeLives)
{
	completeLevels(2);
	GameSettings::getInstance()->setGameComplite(true);
	GameMenuLogic* logic = buildMenu();
	ASSERT_NE(logic, nullptr);
	ASSERT_EQ(logic->getMainEntryKeys()[1], "NEW_GAME_HARDCORE");
	// Both questions are shown in this one menu, so the pointer stays good for the second.
	GameMenu* box = logic->getConfirmMessage()->getMenu();
	press(GK_DOWN_ARROW);
	press(GK_ENTER);
	press(GK_LEFT_ARROW);
	press(GK_ENTER); // Yes to "NEW_GAME_MESSAGE"
	EXPECT_TRUE(box->enabled);
	EXPECT_EQ(box->current, 1) << "the hardcore question opens on No again";
	EXPECT_TRUE(started.empty());
	press(GK_LEFT_ARROW);
	press(GK_ENTER); // Yes to "HARDCORE_MOD"
	stepper.stepSeconds(0.15f);
	ASSERT_EQ(started.size(), 1u);
	EXPECT_TRUE(GameSettings::getInstance()->isHardcore());
	EXPECT_EQ(GameSettings::getInstance()->getHardcoreLiveCount(), 3);
}

TEST_F(GameMenuLogicTest, ChoosingALevelWithProgressDropsItsCheckpointAndStartsIt)
{
	completeLevels(3);
	GameMenuLogic* logic = buildMenu();
	ASSERT_NE(logic, nullptr);
	LevelSceneInfo* row = LevelsInfo::getInstance()->getLevels()[2];
	const std::string checkpoint = row->getLevelInfo()->getSaveFilePath();
	// The temporary stream closes at the end of the statement, so the file is on disk before it is
	// looked for.
	std::ofstream(checkpoint) << "x";
	ASSERT_TRUE(fileExists(checkpoint));
	logic->onLevelChosen(row);
	// Checked before any frame has run: the checkpoint goes during the choice itself, not when the
	// level starts.
	EXPECT_FALSE(fileExists(checkpoint));
	EXPECT_FALSE(logic->getLevelsMenu()->enabled);
	stepper.stepSeconds(0.15f);
	ASSERT_EQ(started.size(), 1u);
	EXPECT_EQ(started[0], row);
}

// Continue and the level select differ only in the checkpoint: Continue comes back to it.
TEST_F(GameMenuLogicTest, ContinueKeepsTheCheckpointAndStartsTheContinueRow)
{
	completeLevels(3);
	GameMenuLogic* logic = buildMenu();
	ASSERT_NE(logic, nullptr);
	LevelSceneInfo* row = LevelsInfo::getInstance()->getContinueLevel();
	ASSERT_NE(row, nullptr);
	const std::string checkpoint = row->getLevelInfo()->getSaveFilePath();
	std::ofstream(checkpoint) << "x";
	logic->continueGame();
	stepper.stepSeconds(0.15f);
	// Checked after the start has gone through, so neither the choice nor the start has removed
	// the file.
	EXPECT_TRUE(fileExists(checkpoint));
	ASSERT_EQ(started.size(), 1u);
	EXPECT_EQ(started[0], row);
	// Continue leaves the checkpoint in place, so the test removes the one it wrote.
	row->getLevelInfo()->deleteSaveFile();
}

TEST_F(GameMenuLogicTest, ExitAsksAndYesQuits)
{
	GameMenuLogic* logic = buildMenu();
	ASSERT_NE(logic, nullptr);
	// Without progress the list has its six base entries, and index 5 is "EXIT".
	logic->getMainMenu()->setFocus(5);
	press(GK_ENTER);
	EXPECT_EQ(logic->getMenuState(), GameMenuLogic::MenuState::ExitQuestion);
	press(GK_LEFT_ARROW);
	press(GK_ENTER);
	EXPECT_EQ(quits, 1);
}

TEST_F(GameMenuLogicTest, SavedListPositionsAreKeptInsideTheLists)
{
	GameMenuLogic* logic = buildMenu();
	ASSERT_NE(logic, nullptr);
	// save() hands over a raw pointer, which the test owns from here on.
	std::unique_ptr<ObjectState> saved(logic->save());
	Json::Value state = saved->getState();
	EXPECT_EQ(state["LastMenuItem"].asInt(), 0);
	// A corrupt or old file may name entries that no longer exist: the lists still focus inside.
	state["LastMenuItem"] = 40;
	state["LastSelectedLevel"] = -3;
	// state is a copy, so the changed values count only once they are put back.
	saved->setState(state);
	ASSERT_TRUE(logic->load(saved.get()));
	logic->buildMainMenu();
	// 40 is pulled back to 5, the last of the six entries.
	EXPECT_EQ(logic->getMainMenu()->current, 5);
}
} // namespace
