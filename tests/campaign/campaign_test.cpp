#include "support/CampaignDriver.h"
#include "support/FakeStoreClient.h"
#include "support/PlayReportFile.h"

#include "app/scenes/SceneChanges.h"
#include "app/services/PlayReport.h"
#include "app/state/GameSettings.h"
#include "app/state/StateFileStorage.h"
#include "engine/files/FileUtils.h"
#include "content/statistics/GameStatistics.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "content/WorldContent.h"
#include "player/InventoryObject.h"
#include "ui/menu/GameMenu.h"
#include "ui/menu/GameMenuLogic.h"
#include "ui/statistics/StatisticsRow.h"
#include "ui/statistics/StatisticsView.h"
#include "view/camera/BaseCameraPoint.h"
#include "world/objects/WorldObject.h"

#include <gtest/gtest.h>
#include <json/value.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace campaigntest
{
using Leg = CampaignDriver::Leg;

// The last level, whose recording must win the princess fight before the ending can be seen.
const char* const kFinalLevel = "level25";

/// Writes the run's play report under the name, whatever way the test leaves, with what the run
/// was given besides keys.
class ReportOnExit
{
public:
	explicit ReportOnExit(std::string name) : _name(std::move(name)) {}
	~ReportOnExit() { PlayReportFile::write(PlayReportFile::folder() + "/" + _name + ".json", _given); }

	/// The run got this besides keys (a save the test wrote, karma granted outside play): the
	/// coverage counts none of its achievements.
	void given(const std::string& what) { _given.push_back(what); }

private:
	std::string _name;
	std::vector<std::string> _given;
};

/// Leaves a copy of the run's save folder beside the reports, whatever way the test leaves: the
/// game can be started on it.
class SaveFolderOnExit
{
public:
	explicit SaveFolderOnExit(std::string name) : _name(std::move(name)) {}
	~SaveFolderOnExit()
	{
		LevelsInfo::getInstance()->getStorage()->waitForWrites();
		if (StateFileStorage* settings = GameSettings::getInstance()->getStorage())
			settings->waitForWrites();
		std::error_code error;
		const std::filesystem::path copy = std::filesystem::path(PlayReportFile::folder()).parent_path() / _name;
		std::filesystem::remove_all(copy, error);
		std::filesystem::create_directories(copy, error);
		const std::string home = engine::FileUtils::getInstance()->getWritablePath();
		for (const auto& entry : std::filesystem::directory_iterator(home, error))
			if (entry.is_regular_file() && entry.path().stem() != "log")
				std::filesystem::copy_file(entry.path(), copy / entry.path().filename(), error);
	}

private:
	std::string _name;
};

bool earned(const std::string& achievement)
{
	const std::vector<std::string> all = PlayReport::get().getAchievements();
	return std::find(all.begin(), all.end(), achievement) != all.end();
}

int reportedDeaths()
{
	Json::Value report;
	PlayReport::get().toJson(report);
	return static_cast<int>(report["deaths"].size());
}

/// Moves the main menu's focus to the entry of the key and presses it.
void chooseEntry(CampaignDriver& run, const std::string& key)
{
	GameMenuLogic* menu = run.menu();
	ASSERT_NE(menu, nullptr);
	const std::vector<std::string>& keys = menu->getMainEntryKeys();
	const auto found = std::find(keys.begin(), keys.end(), key);
	ASSERT_NE(found, keys.end()) << "the main menu offers no " << key;
	const int target = static_cast<int>(found - keys.begin());
	for (int moves = 0; moves < static_cast<int>(keys.size()) && menu->getMainMenu()->current != target; ++moves)
		run.tap("Down");
	ASSERT_EQ(menu->getMainMenu()->current, target);
	run.tap("Enter");
}

/// Where each item of the running level is (in the world, given away or carried), by name.
std::map<std::string, int> items(CampaignDriver& run)
{
	std::map<std::string, int> found;
	BaseLevelLogic* level = run.runningLevel();
	WorldContent* content = level && level->getWorld() ? level->getWorld()->getWorldContent() : nullptr;
	if (!content)
		return found;
	for (WorldObject* object : content->getObjects())
		if (auto* item = dynamic_cast<InventoryObject*>(object))
			found[object->getName()] = item->getState();
	return found;
}

/// Every row of the table before the final level is passed, the final level is open, and no
/// checkpoint of a passed level is left behind.
void expectPassedUpToTheFinalLevel()
{
	for (LevelSceneInfo* row : LevelsInfo::getInstance()->getLevels())
	{
		LevelInfo* record = row->getLevelInfo();
		if (record->getName() == kFinalLevel)
		{
			EXPECT_TRUE(record->isOpened()) << "the last level is open";
			break;
		}
		EXPECT_TRUE(record->isCompleted()) << record->getName() << " is marked passed";
		EXPECT_FALSE(record->hasSaveFile()) << record->getName() << " left its checkpoint behind";
	}
}

/// The menu a finished game comes back to: every row passed, the game complete, Continue gone,
/// every chapter's levels offered, the statistics showing the run's figures.
void expectTheFinishedGamesMenu(CampaignDriver& run)
{
	LevelInfo* last = LevelsInfo::getInstance()->getFinalLevel()->getLevelInfo();
	for (LevelSceneInfo* row : LevelsInfo::getInstance()->getLevels())
	{
		LevelInfo* record = row->getLevelInfo();
		EXPECT_TRUE(record->isCompleted() || record->isHidden() || record == last)
		    << record->getName() << " is marked passed";
		EXPECT_FALSE(record->hasSaveFile()) << record->getName() << " left its checkpoint behind";
	}
	EXPECT_TRUE(GameSettings::getInstance()->isGameComplite());
	GameMenuLogic* menu = run.menu();
	ASSERT_NE(menu, nullptr);
	const std::vector<std::string>& keys = menu->getMainEntryKeys();
	// The ending leads to the credits, not on through the table: Continue, if the menu offers
	// it, goes back to the last level.
	if (std::count(keys.begin(), keys.end(), "CONTINUES"))
	{
		EXPECT_EQ(LevelsInfo::getInstance()->getContinueLevel()->getLevelInfo(), last);
	}
	EXPECT_EQ(std::count(keys.begin(), keys.end(), "NEW_GAME_HARDCORE"), 1) << "a finished game offers hardcore";
	size_t shown = 0;
	for (LevelSceneInfo* row : LevelsInfo::getInstance()->getLevels())
		shown += row->getLevelInfo()->isHidden() ? 0 : 1;
	EXPECT_EQ(menu->getLevelsMenu()->items.size(), shown) << "every level of every chapter can be chosen";

	chooseEntry(run, "STATISTIC");
	EXPECT_EQ(menu->getMenuState(), GameMenuLogic::MenuState::Statistics);
	ASSERT_NE(menu->getStatisticsView(), nullptr);
	const auto& rows = menu->getStatisticsView()->getRows();
	ASSERT_EQ(rows.size(), 6u);
	GameStatistics* statistics = GameStatistics::getInstance();
	for (int i = 0; i < 6; ++i)
		EXPECT_EQ(rows[static_cast<size_t>(i)]->getValueText(), statistics->getCountText(i)) << "row " << i;
	EXPECT_EQ(statistics->getCount(4), reportedDeaths()) << "the deaths shown are the run's";
}

/// Plays the legs in order; stops at the first that fails and says which.
::testing::AssertionResult playLegs(CampaignDriver& run, const std::vector<Leg>& legs)
{
	for (const Leg& leg : legs)
		if (!run.playLeg(leg))
			return ::testing::AssertionFailure() << leg.level << ": " << run.why();
	return ::testing::AssertionSuccess();
}

/// The legs up to the final level (not played) and from it on.
std::vector<Leg> legsBeforeTheFinalLevel()
{
	std::vector<Leg> legs = CampaignDriver::campaignLegs();
	legs.erase(std::find_if(legs.begin(), legs.end(), [](const Leg& leg) { return leg.level == kFinalLevel; }),
	           legs.end());
	return legs;
}

std::vector<Leg> legsFromTheFinalLevel()
{
	std::vector<Leg> legs = CampaignDriver::campaignLegs();
	legs.erase(legs.begin(),
	           std::find_if(legs.begin(), legs.end(), [](const Leg& leg) { return leg.level == kFinalLevel; }));
	return legs;
}

/// The campaign's legs taking the other way where a level offers two: the pack fought on the
/// monsters' way, the zombie killed, the headless given to the altars. Each earns karma the
/// kinder campaign does not.
std::vector<Leg> theOtherWays()
{
	std::vector<Leg> legs = CampaignDriver::campaignLegs();
	for (Leg& leg : legs)
	{
		if (leg.level == "level12")
			leg.recording = "level12_monsters_way.txt";
		else if (leg.level == "level14")
			leg.recording = "level14_kill_zombie.txt";
		else if (leg.level == "level15")
			leg.recording = "level15_sacrifice.txt";
	}
	return legs;
}

/// New game on an empty save folder, every leg to the ending and the credits, and back to the
/// menu: the save folder of a player who has finished the game, as the game wrote it.
::testing::AssertionResult finishTheGame(CampaignDriver& run,
                                         const std::vector<Leg>& legs = CampaignDriver::campaignLegs())
{
	if (!run.openMenu())
		return ::testing::AssertionFailure() << run.why();
	chooseEntry(run, "NEW_GAME");
	if (::testing::Test::HasFatalFailure())
		return ::testing::AssertionFailure() << "the menu offered no New game";
	if (::testing::AssertionResult played = playLegs(run, legs); !played)
		return played;
	if (!run.runUntil([&run]() { return run.menuIsUp(); }, 60.0f, "the menu after the credits"))
		return ::testing::AssertionFailure() << run.why();
	return ::testing::AssertionSuccess();
}

/// From the menu of a finished game, the hardcore entry and Yes to its two questions (each opens
/// on No): the progress goes, then hardcore.
void startHardcore(CampaignDriver& run)
{
	chooseEntry(run, "NEW_GAME_HARDCORE");
	run.tapAll({"Left", "Enter", "Left", "Enter"});
}
} // namespace campaigntest

using namespace campaigntest;

// New game on an empty save folder, every level in the order the game leads, each with its own
// recording, through the loading scenes, videos and level ends, to the ending, the credits and
// back to the menu.
TEST(CampaignRun, NewGameToTheEndingAndBackToTheMenu)
{
	CampaignDriver run;
	ReportOnExit report("campaign");
	SaveFolderOnExit save("campaign-save");
	ASSERT_TRUE(run.openMenu()) << run.why();
	ASSERT_FALSE(run.menu()->getMainEntryKeys().empty());
	EXPECT_EQ(run.menu()->getMainEntryKeys().front(), "NEW_GAME") << "an empty save offers no Continue";
	chooseEntry(run, "NEW_GAME");

	ASSERT_TRUE(playLegs(run, legsBeforeTheFinalLevel()));
	expectPassedUpToTheFinalLevel();
	EXPECT_TRUE(earned("LVL2_CUBE")) << "level 3's box came with level 2's cube";
	// The hero looks through the telescopes of levels 1 and 2; the credits look through theirs
	// with the hero hidden, which the store does not count.
	EXPECT_EQ(run.store().stats["TELESCOPS_COUNT"], 2) << "the telescopes the hero looked through";
	EXPECT_TRUE(earned("GLOBAL_ASTROLOGER")) << "every telescope the hero can reach";

	ASSERT_TRUE(playLegs(run, legsFromTheFinalLevel()));
	ASSERT_TRUE(run.runUntil([&run]() { return run.menuIsUp(); }, 60.0f, "the menu after the credits")) << run.why();
	EXPECT_TRUE(earned("LVL25_BOSS_PRINCESS_KILLER"));
	expectTheFinishedGamesMenu(run);
}

// Hardcore from the menu of a finished game (the game played through first, so that the game
// itself wrote the save that offers hardcore): three lives, the hearts at every level's start
// showing the lives left, and one life lost in all: level 15's fourth altar takes only the hero's
// own death, and the first of them costs a heart whatever the player does (the later ones cost
// none). The run's end earns the hardcore achievement, and the chapters passed without a death
// earn the store's achievement for them.
TEST(CampaignRun, HardcoreRunLosesOnlyTheLifeTheFourthAltarTakes)
{
	const std::string altar = "level15_sacrifice.txt";
	CampaignDriver run;
	ReportOnExit report("campaign_hardcore");
	ASSERT_TRUE(finishTheGame(run));
	startHardcore(run);
	GameSettings* settings = GameSettings::getInstance();
	ASSERT_TRUE(settings->isHardcore());
	EXPECT_EQ(settings->getHardcoreLiveCount(), 3);

	std::vector<std::string> lostTo;
	for (const Leg& leg : legsBeforeTheFinalLevel())
	{
		const int lives = settings->getHardcoreLiveCount();
		const size_t started = run.heartsAtStart.size();
		const bool passed = run.playLeg(leg);
		// The level had begun when its hearts were counted.
		if (run.heartsAtStart.size() > started && run.heartsAtStart.back().second >= 0)
		{
			EXPECT_EQ(run.heartsAtStart.back().second, lives) << "the hearts at the start of " << leg.level;
		}
		const std::string& played = leg.hardcoreRecording.empty() ? leg.recording : leg.hardcoreRecording;
		for (int lost = settings->getHardcoreLiveCount(); lost < lives; ++lost)
			lostTo.push_back(played);
		ASSERT_TRUE(passed) << leg.level << ": " << run.why();
	}
	EXPECT_EQ(lostTo, std::vector<std::string>{altar}) << "lives go only to the fourth altar's first offering";
	EXPECT_EQ(settings->getHardcoreLiveCount(), 2);

	// The first chapter's seven levels, each passed without a death, reach the store's mark; the
	// store counts a level once, whichever run passed it so (the first run died only at level 7).
	EXPECT_EQ(run.store().stats["FIRST_CHAPTER_PRO_LEVELS_COUNT"], 7);
	EXPECT_TRUE(earned("GLOBAL_SUPER_PRO"));

	ASSERT_TRUE(playLegs(run, legsFromTheFinalLevel()));
	EXPECT_TRUE(earned("GLOBAL_HARDCORE"));
	EXPECT_FALSE(earned("GLOBAL_FINAL_BROKEN"));
}

// Midway through the campaign, quit to the menu after a checkpoint and Continue: the same level
// comes back as the checkpoint left it, its items where they were, what the hero carried in his
// hands again (level 20's cage key).
TEST(CampaignRun, ContinueAfterACheckpointResumesWithWhatWasCarried)
{
	CampaignDriver run;
	ReportOnExit report("campaign_continue");
	ASSERT_TRUE(run.openMenu()) << run.why();
	chooseEntry(run, "NEW_GAME");
	std::vector<Leg> legs = CampaignDriver::campaignLegs();
	const auto level20 = std::find_if(legs.begin(), legs.end(), [](const Leg& leg) { return leg.level == "level20"; });
	ASSERT_NE(level20, legs.end());
	ASSERT_TRUE(playLegs(run, std::vector<Leg>(legs.begin(), level20)));

	// Level 20 as far as the first checkpoint the hero reaches with an item in his hands.
	int checkpoints = PlayReport::get().getCheckpoints();
	std::map<std::string, int> before;
	ASSERT_TRUE(run.playLegUntil(*level20, [&]() {
		if (PlayReport::get().getCheckpoints() == checkpoints)
			return false;
		checkpoints = PlayReport::get().getCheckpoints();
		before = items(run);
		return std::any_of(before.begin(), before.end(), [](const auto& item) { return item.second == InInventory; });
	})) << run.why();
	LevelInfo* record = run.runningLevel()->getLevelInfo();
	EXPECT_TRUE(record->hasSaveFile());

	// Escape, Left twice to Exit, Enter: the pause sends the game to the menu.
	run.tapAll({"Escape", "Left", "Left", "Enter"});
	ASSERT_TRUE(run.runUntil([&run]() { return run.menuIsUp(); }, 30.0f, "the menu after the pause's Exit"))
	    << run.why();
	EXPECT_TRUE(record->hasSaveFile()) << "the checkpoint stays for Continue";
	ASSERT_FALSE(run.menu()->getMainEntryKeys().empty());
	EXPECT_EQ(run.menu()->getMainEntryKeys().front(), "CONTINUES");
	chooseEntry(run, "CONTINUES");
	ASSERT_TRUE(run.runUntil([&run]() { return run.runningLevelName() == "level20"; }, 30.0f, "level 20 again"))
	    << run.why();
	run.frames().step(60);
	EXPECT_EQ(items(run), before) << "the items are where the checkpoint left them";
}

namespace campaigntest
{
/// The save folder of a player part-way through the game: the rows before `level` passed and
/// `level` open, the settings and statistics as given; written where the menu reads them.
void leaveSave(const std::string& level, bool hardcore, int lives)
{
	for (LevelSceneInfo* row : LevelsInfo::getInstance()->getLevels())
	{
		LevelInfo* record = row->getLevelInfo();
		if (record->getName() == level)
		{
			record->setOpened(true);
			break;
		}
		record->setCompleted(true);
		record->setOpened(true);
	}
	LevelsInfo::getInstance()->getStorage()->save();
	LevelsInfo::getInstance()->getStorage()->waitForWrites();
	GameSettings* settings = GameSettings::getInstance();
	settings->setHardcore(hardcore);
	settings->setHardcoreLiveCount(lives);
	settings->saveSettings();
}

struct KarmaBand
{
	int karma;
	int video;
	const char* achievement;
};
} // namespace campaigntest

// The ending follows the karma the game gathered: level 25 continued from a save at its start,
// with the karma of each band, shows that band's video and earns its achievement.
TEST(CampaignRun, TheEndingFollowsTheKarma)
{
	const KarmaBand bands[] = {
	    {2, 4, "GLOBAL_FINAL_EMPTY"},
	    {5, 5, "GLOBAL_FILAN_PEACE"},
	    {7, 6, "GLOBAL_FINAL_NEW_LIGHT"},
	    {9, 4, "GLOBAL_FINAL_EMPTY"},
	};
	for (const KarmaBand& band : bands)
	{
		SCOPED_TRACE("karma " + std::to_string(band.karma));
		CampaignDriver run;
		ReportOnExit report("campaign_karma" + std::to_string(band.karma));
		report.given("a save written by the test at the last level's start");
		report.given("karma granted under made-up deeds");
		leaveSave(kFinalLevel, false, 3);
		GameStatistics* statistics = GameStatistics::getInstance();
		for (int deed = 0; deed < band.karma; ++deed)
			statistics->addKarma("deed" + std::to_string(deed), 1);
		ASSERT_EQ(statistics->getKarma(), band.karma);
		ASSERT_TRUE(run.openMenu()) << run.why();
		chooseEntry(run, "CONTINUES");
		const std::vector<Leg> legs = legsFromTheFinalLevel();
		ASSERT_TRUE(run.playLeg(legs.front())) << run.why();
		ASSERT_FALSE(run.videosShown.empty());
		EXPECT_EQ(run.videosShown.back(), band.video);
		EXPECT_TRUE(earned(band.achievement));
		EXPECT_TRUE(GameSettings::getInstance()->isGameComplite());
	}
}

// The chapter strip of a game played to its last level: Down over every level flies the camera to
// each chapter's point in turn (only the focused chapter's point active), and Escape brings the
// entries back.
TEST(CampaignRun, TheChapterStripFliesTheCameraOverEveryChapter)
{
	CampaignDriver run;
	ReportOnExit report("campaign_chapters");
	report.given("a save written by the test at the last level's start");
	leaveSave(kFinalLevel, false, 3);
	ASSERT_TRUE(run.openMenu()) << run.why();
	chooseEntry(run, "CHOISE_CHAPTER");
	GameMenuLogic* menu = run.menu();
	ASSERT_NE(menu, nullptr);
	ASSERT_EQ(menu->getMenuState(), GameMenuLogic::MenuState::Chapters);
	GameMenu* strip = menu->getLevelsMenu();
	GameMenu* points = menu->getCameraPointMenu();
	ASSERT_NE(points, nullptr);
	std::vector<int> chapters;
	for (size_t level = 0; level < strip->items.size(); ++level)
	{
		const int chapter = points->current;
		if (chapters.empty() || chapters.back() != chapter)
			chapters.push_back(chapter);
		for (int point = 0; point < 4; ++point)
		{
			ASSERT_NE(menu->getChapterPoint(point), nullptr) << "chapter point " << point;
			EXPECT_EQ(menu->getChapterPoint(point)->isActive(), point == chapter)
			    << "level " << level << ", chapter point " << point;
		}
		run.tap("Down");
	}
	EXPECT_EQ(chapters, (std::vector<int>{0, 1, 2, 3})) << "the camera flies over the chapters in order";
	EXPECT_EQ(points->current, 0) << "the strip loops back to the first level";
	run.tap("Escape");
	EXPECT_EQ(menu->getMenuState(), GameMenuLogic::MenuState::Main);
}

// A hardcore run whose last life goes ends in the game over: its video, its achievement and
// the menu. The game played through first offers hardcore; the run then plays the levels' own
// recordings, which die where the hardcore ones do not (level 7's moon, level 13's dog, level 15's
// altars), until the third death ends it.
TEST(CampaignRun, TheLastLifeLostEndsTheHardcoreRun)
{
	CampaignDriver run;
	ReportOnExit report("campaign_game_over");
	ASSERT_TRUE(finishTheGame(run, theOtherWays()));
	std::printf("the other ways' karma %d, ending video %d\n", GameStatistics::getInstance()->getKarma(),
	            run.videosShown.empty() ? -1 : run.videosShown.back());
	startHardcore(run);
	ASSERT_TRUE(GameSettings::getInstance()->isHardcore());
	std::string lostIn;
	for (Leg leg : legsBeforeTheFinalLevel())
	{
		leg.hardcoreRecording.clear();
		leg.hardcoreThen.clear();
		if (!run.playLeg(leg))
		{
			lostIn = leg.level;
			std::printf("the run ended in %s: %s\n", lostIn.c_str(), run.why().c_str());
			break;
		}
	}
	ASSERT_FALSE(lostIn.empty()) << "every level before the last was passed on three lives";
	for (LevelSceneInfo* row : LevelsInfo::getInstance()->getLevels())
		if (row->getLevelInfo()->getName() == lostIn)
		{
			EXPECT_FALSE(row->getLevelInfo()->isCompleted()) << lostIn << " was passed on the last life";
		}
	ASSERT_TRUE(run.runUntil([&run]() { return run.menuIsUp(); }, 60.0f, "the menu after the game over"))
	    << run.why();
	EXPECT_TRUE(earned("GLOBAL_FINAL_BROKEN"));
	ASSERT_FALSE(run.videosShown.empty());
	EXPECT_EQ(run.videosShown.back(), 7) << "the game-over video";
}

// For mending a recording in the campaign: QM_CAMPAIGN_FROM=<level> plays the run on from a save
// at that level's start, in hardcore with QM_CAMPAIGN_HARDCORE set (run with
// --gtest_also_run_disabled_tests).
TEST(CampaignRun, DISABLED_FromASaveAtTheNamedLevel)
{
	const char* from = std::getenv("QM_CAMPAIGN_FROM");
	if (!from)
		GTEST_SKIP() << "QM_CAMPAIGN_FROM names no level";
	CampaignDriver run;
	ReportOnExit report("campaign_from_save");
	report.given("a save written by the test");
	leaveSave(from, std::getenv("QM_CAMPAIGN_HARDCORE") != nullptr, 3);
	ASSERT_TRUE(run.openMenu()) << run.why();
	chooseEntry(run, "CONTINUES");
	std::vector<Leg> legs = CampaignDriver::campaignLegs();
	legs.erase(legs.begin(), std::find_if(legs.begin(), legs.end(), [from](const Leg& leg) { return leg.level == from; }));
	EXPECT_TRUE(playLegs(run, legs));
	std::printf("lives left %d\n", GameSettings::getInstance()->getHardcoreLiveCount());
}


namespace campaigntest
{
/// Holds every checkpoint write back a while before it lands, as a busy disk does.
bool slowCheckpointWrite(const std::string& temporaryPath)
{
	if (temporaryPath.find(".lv_cp") != std::string::npos)
		std::this_thread::sleep_for(std::chrono::milliseconds(300));
	return true;
}
} // namespace campaigntest

// A checkpoint saved just before the level ends, still on its way to the disk when the next
// level is loaded, must not bring the passed level's file back.
TEST(CampaignRun, APassedLevelKeepsNoCheckpointSavedAsItEnded)
{
	CampaignDriver run;
	leaveSave("level2", false, 3);
	ASSERT_TRUE(run.openMenu()) << run.why();
	chooseEntry(run, "CONTINUES");
	ASSERT_TRUE(run.runUntil([&run]() { return run.runningLevelName() == "level2"; }, 60.0f, "level 2"))
	    << run.why();
	BaseLevelLogic* level = run.runningLevel();
	LevelInfo* record = level->getLevelInfo();
	StateFileStorage::setWriteHookForTests(&slowCheckpointWrite);
	level->saveCheckpointAs("last");
	loadNextLevel();
	level->getStateStorage()->waitForWrites();
	StateFileStorage::setWriteHookForTests(nullptr);
	EXPECT_TRUE(record->isCompleted());
	EXPECT_FALSE(record->hasSaveFile()) << "the passed level's checkpoint came back";
	EXPECT_TRUE(run.runUntil([&run]() { return run.runningLevelName() == "level3"; }, 60.0f, "level 3")) << run.why();
}
