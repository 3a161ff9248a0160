/*
 * Checks the level table: its order and record data, which level follows or continues, and how
 * progress flags travel to and from the state file. The fixture destroys the table's single
 * instance and removes its state file around each test, so flags do not leak from one test to the
 * next. Tests change flags on the live records, then save, load or reset, and look at the records
 * again or at the file's own JSON. Files written by hand pass through the same enciphering that
 * the reading helper undoes. Settings and statistics live in other singletons, so tests restore
 * them or measure from a starting value.
 */
#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamStatRecord.h"
#include "app/store/SteamStatsManager.h"
#include "engine/files/FileUtils.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "app/state/ObjectState.h"

#include <json/reader.h>
#include <json/value.h>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
bool fileExists(const std::string& path)
{
	struct stat info;
	return ::stat(path.c_str(), &info) == 0;
}

void touch(const std::string& path)
{
	std::ofstream(path) << "x";
}

// Log messages written while running f.
template <typename F>
std::vector<std::string> logged(F&& f)
{
	// Text logged earlier is cut off by its length, so the log must only grow while f runs. A
	// message counts once its closing "-->" is there: "a-->b-->" gives two messages, while "a-->b"
	// gives just "a".
	const size_t before = Logger::getInstance()->getText().size();
	f();
	const std::string text = Logger::getInstance()->getText().substr(before);
	std::vector<std::string> messages;
	size_t start = 0;
	for (size_t end; (end = text.find("-->", start)) != std::string::npos; start = end + 3)
		messages.push_back(text.substr(start, end - start));
	return messages;
}

class LevelsInfoTest : public testing::Test
{
protected:
	void SetUp() override
	{
		GameSettings::getInstance()->setDebugMode(false);
		// Destroying comes first, so the next table() call makes a new instance with default
		// flags. That instance also supplies the storage whose old file is removed.
		LevelsInfo::destroyInstance();
		table()->getStorage()->removeFile();
	}

	void TearDown() override
	{
		// The file goes while the instance that knows its path still exists; calling table() after
		// the destroy would create another one.
		table()->getStorage()->removeFile();
		LevelsInfo::destroyInstance();
	}

	static LevelsInfo* table() { return LevelsInfo::getInstance(); }

	static LevelSceneInfo* entryById(int id)
	{
		for (LevelSceneInfo* entry : table()->getLevels())
			if (entry->getLevelInfo()->getId() == id)
				return entry;
		// The menu is not among the levels, so its id 28 also ends here.
		return nullptr;
	}

	// A missing entry becomes readable text in the failed comparison instead of a null
	// dereference.
	static std::string nameOf(LevelSceneInfo* entry) { return entry ? entry->getLevelInfo()->getName() : "<null>"; }

	// The saved document's records in file order.
	static Json::Value savedRecords()
	{
		// Pending writes must be finished first, or the text read below could be that of an
		// earlier save.
		table()->getStorage()->waitForWrites();
		Json::Value root;
		Json::CharReaderBuilder builder;
		std::string errors;
		const std::string text = readStateFileText(table()->getStorage()->getFilePath());
		std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
		EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &root, &errors)) << errors;
		return root["ObjectStates"];
	}

	static void writeStateFile(const std::string& text)
	{
		// The old content is replaced as a whole, and the stream closes on return, so a load right
		// afterwards sees the full text.
		std::ofstream out(table()->getStorage()->getFilePath(), std::ios::binary | std::ios::trunc);
		out << encipherStateText(text, false);
	}
};

TEST_F(LevelsInfoTest, TableHoldsTheRowsInPlayOrderWithTheMenuApart)
{
	const std::vector<LevelSceneInfo*> levels = table()->getLevels();
	ASSERT_EQ(levels.size(), 26u);
	// Play order is not id order: 25 sits between 6 and 9, 26 between 15 and 16, and 7 and 8 do
	// not occur. Code that needs a level by id has to search for it, not index the list.
	const int ids[] = {0, 1, 2, 3, 4, 5, 6, 25, 9, 10, 11, 12, 13, 14, 15, 26, 16, 17, 18, 19, 20, 21, 22, 23, 24, 30};
	for (size_t i = 0; i < levels.size(); ++i)
		EXPECT_EQ(levels[i]->getLevelInfo()->getId(), ids[i]) << "row " << i;

	LevelInfo* first = levels[0]->getLevelInfo();
	EXPECT_EQ(first->getWorldPath(), "level_data/lvl1.json");
	EXPECT_EQ(first->getDialogXml(), "level1.xml");
	EXPECT_EQ(first->getPreviewImage(), "1.png");
	EXPECT_EQ(first->getSaveName(), "level1_0");

	LevelInfo* ninth = levels[8]->getLevelInfo();
	EXPECT_EQ(ninth->getName(), "leve10");
	// The save name joins name and id with an underscore, here "leve10" and 9. Changing either one
	// changes the checkpoint's path, so a file saved under the old name would no longer be found.
	EXPECT_EQ(ninth->getSaveName(), "leve10_9");
	EXPECT_EQ(ninth->getSaveFilePath(), makeStateFilePath("leve10_9", ".lv_cp"));

	EXPECT_EQ(table()->getFinalLevel(), entryById(24));
	EXPECT_EQ(table()->getCreditsLevel(), levels.back());
	EXPECT_TRUE(table()->getCreditsLevel()->getLevelInfo()->isHidden());
	EXPECT_EQ(table()->getCreditsLevel()->getLevelInfo()->getPreviewImage(), "25.png");

	LevelInfo* menu = table()->getMenuLevel()->getLevelInfo();
	EXPECT_EQ(menu->getId(), 28);
	EXPECT_EQ(menu->getName(), "Menu Level");
	EXPECT_EQ(menu->getWorldPath(), "level_data/acts.json");
	EXPECT_EQ(menu->getChapter(), 4);
	for (LevelSceneInfo* entry : levels)
		EXPECT_NE(entry, table()->getMenuLevel());
}

// Each row's dialog file, the credits' and the menu's included, is there in every language.
TEST_F(LevelsInfoTest, EveryRowsDialogFileExistsInEveryLanguage)
{
	// A copy, so adding the menu below leaves the table's own list alone.
	std::vector<LevelSceneInfo*> rows = table()->getLevels();
	rows.push_back(table()->getMenuLevel());
	GameSettings* settings = GameSettings::getInstance();
	// The language belongs to the shared settings object and is put back after the loop. The
	// checks inside are EXPECTs, so a missing file does not skip that step.
	const int previous = settings->getLanguage();
	for (int language : {LanguageRu, LanguageEn, LanguageGe, LanguageKg, LanguageFr, LanguageSp, LanguageCh})
	{
		settings->setLanguage(language);
		for (LevelSceneInfo* row : rows)
		{
			const std::string path = settings->getLanguageDialogFolder() + row->getLevelInfo()->getDialogXml();
			EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(path)) << row->getLevelInfo()->getName() << ": " << path;
		}
	}
	settings->setLanguage(previous);
}

TEST_F(LevelsInfoTest, NextLevelFollowsTheTableAndEndsAtTheMenu)
{
	// Follows the table through both places where ids jump: 6 leads to 25, which leads to 9, and
	// 15 leads to 26, which leads to 16.
	EXPECT_EQ(nameOf(table()->getNextLevel(entryById(6))), "Hospital 1");
	EXPECT_EQ(nameOf(table()->getNextLevel(entryById(25))), "leve10");
	EXPECT_EQ(nameOf(table()->getNextLevel(entryById(15))), "Hospital 2");
	EXPECT_EQ(nameOf(table()->getNextLevel(entryById(26))), "level17");
	EXPECT_EQ(table()->getNextLevel(entryById(24)), table()->getCreditsLevel());
	// The menu is the end of the chain: it follows the credits, follows itself, and is the answer
	// for a null entry.
	EXPECT_EQ(table()->getNextLevel(table()->getCreditsLevel()), table()->getMenuLevel());
	EXPECT_EQ(table()->getNextLevel(table()->getMenuLevel()), table()->getMenuLevel());
	EXPECT_EQ(table()->getNextLevel(nullptr), table()->getMenuLevel());
}

TEST_F(LevelsInfoTest, FreshTableContinuesAtLevelOneAndEndsAtTheFinalLevel)
{
	for (LevelSceneInfo* entry : table()->getLevels())
		EXPECT_EQ(entry->getLevelInfo()->isOpened(), entry->getLevelInfo()->getId() == 0);
	EXPECT_EQ(table()->getContinueLevel(), entryById(0));
	EXPECT_EQ(table()->getFirstLevel(), entryById(0));

	// Completing the first row moves the continue point on by one, to id 1.
	entryById(0)->getLevelInfo()->setCompleted(true);
	EXPECT_EQ(table()->getContinueLevel(), entryById(1));

	// The hidden credits entry never counts as a level left to play.
	for (LevelSceneInfo* entry : table()->getLevels())
		if (entry != table()->getCreditsLevel())
			entry->getLevelInfo()->setCompleted(true);
	// With no level left to play the answer falls back to the final level, id 24, not to null or
	// the uncompleted credits.
	EXPECT_EQ(table()->getContinueLevel(), table()->getFinalLevel());
}

TEST_F(LevelsInfoTest, ProgressRoundTripsThroughTheStateFile)
{
	entryById(0)->getLevelInfo()->setCompleted(true);
	entryById(1)->getLevelInfo()->setOpened(true);
	entryById(1)->getLevelInfo()->setPassedWithoutDeath(true);
	table()->getStorage()->save();

	const Json::Value records = savedRecords();
	// One leading "levelsInfo" record plus the 26 rows gives 27; the menu has no record. Record i
	// therefore belongs to row i - 1, so records[2] is the level with id 1.
	ASSERT_EQ(records.size(), 27u);
	EXPECT_EQ(records[0]["GUID"].asString(), "levelsInfo");
	EXPECT_EQ(records[0]["State"]["aa"].asString(), "uu");
	const std::vector<LevelSceneInfo*> levels = table()->getLevels();
	for (Json::ArrayIndex i = 1; i < records.size(); ++i)
		EXPECT_EQ(records[i]["GUID"].asString(), levels[i - 1]->getLevelInfo()->getName());
	EXPECT_TRUE(records[2]["State"]["_isOpened"].asBool());

	// A new instance has lost the flags held in memory. The closed level checked before the load
	// shows that what follows comes from the file.
	LevelsInfo::destroyInstance();
	EXPECT_FALSE(entryById(1)->getLevelInfo()->isOpened());
	table()->getStorage()->load();
	EXPECT_TRUE(entryById(0)->getLevelInfo()->isCompleted());
	EXPECT_TRUE(entryById(1)->getLevelInfo()->isOpened());
	EXPECT_TRUE(entryById(1)->getLevelInfo()->isLevelWithoutDeath());
	EXPECT_FALSE(entryById(1)->getLevelInfo()->isCompleted());
	EXPECT_EQ(table()->getContinueLevel(), entryById(1));
}

TEST_F(LevelsInfoTest, CorruptStateFileLeavesTheDefaultsWithOneLogLine)
{
	// Enciphered like a real save, so the text is readable again and it is the JSON parsing that
	// fails.
	writeStateFile("{ this is not json");
	const std::vector<std::string> messages = logged([] { table()->getStorage()->load(); });
	EXPECT_EQ(messages.size(), 1u);
	for (LevelSceneInfo* entry : table()->getLevels())
	{
		EXPECT_EQ(entry->getLevelInfo()->isOpened(), entry->getLevelInfo()->getId() == 0);
		EXPECT_FALSE(entry->getLevelInfo()->isCompleted());
	}
}

TEST_F(LevelsInfoTest, RecordsTakeOnlyTheFlagsTheyHold)
{
	// Records are matched by level name, not id: "level3" is the row with id 2. The second record
	// mixes a flag of the wrong type with a good one, and the third has an array where an object
	// belongs.
	writeStateFile(R"({"ObjectStates": [
		{"GUID": "level3", "State": {"_isOpened": true}},
		{"GUID": "level4", "State": {"_isOpened": "yes", "IsCompleted": true}},
		{"GUID": "level5", "State": [1, 2]}
	]})");
	// Set before loading, since the file's record for this level has no completion flag. It must
	// still be true afterwards, so an absent flag does not mean false.
	entryById(2)->getLevelInfo()->setCompleted(true);
	std::vector<std::string> messages = logged([] { table()->getStorage()->load(); });

	LevelInfo* third = entryById(2)->getLevelInfo();
	EXPECT_TRUE(third->isOpened());
	EXPECT_TRUE(third->isCompleted());
	EXPECT_FALSE(third->isLevelWithoutDeath());
	LevelInfo* fourth = entryById(3)->getLevelInfo();
	// The text "yes" is not taken as true, yet the valid flag beside it in the same record still
	// is.
	EXPECT_FALSE(fourth->isOpened());
	EXPECT_TRUE(fourth->isCompleted());
	EXPECT_EQ(messages.size(), 1u);
	EXPECT_FALSE(entryById(4)->getLevelInfo()->isOpened());
}

TEST_F(LevelsInfoTest, ResetProgressForgetsCompletionAndCheckpointsButKeepsNoDeathFlags)
{
	LevelInfo* second = entryById(1)->getLevelInfo();
	for (LevelSceneInfo* entry : table()->getLevels())
	{
		entry->getLevelInfo()->setCompleted(true);
		entry->getLevelInfo()->setOpened(true);
	}
	second->setPassedWithoutDeath(true);
	// A level can have two checkpoint files, the second with a "dl_" prefix and another extension,
	// and a reset has to remove both. Their content does not matter here, only that they exist.
	touch(second->getSaveFilePath());
	touch(makeStateFilePath("dl_" + second->getSaveName(), ".cp"));
	ASSERT_TRUE(second->hasSaveFile());

	table()->resetProgress();

	EXPECT_FALSE(second->hasSaveFile());
	EXPECT_FALSE(fileExists(makeStateFilePath("dl_" + second->getSaveName(), ".cp")));
	for (LevelSceneInfo* entry : table()->getLevels())
	{
		EXPECT_FALSE(entry->getLevelInfo()->isCompleted());
		EXPECT_EQ(entry->getLevelInfo()->isOpened(), entry->getLevelInfo()->getId() == 0);
	}
	EXPECT_TRUE(second->isLevelWithoutDeath());

	// The test does not call save(), so these records show that the reset writes the file by
	// itself.
	const Json::Value records = savedRecords();
	ASSERT_EQ(records.size(), 27u);
	EXPECT_FALSE(records[1]["State"]["IsCompleted"].asBool());
	EXPECT_TRUE(records[1]["State"]["_isOpened"].asBool());
	EXPECT_FALSE(records[2]["State"]["_isOpened"].asBool());
	EXPECT_TRUE(records[2]["State"]["_isLevelWithoutDeath"].asBool());
}

TEST_F(LevelsInfoTest, PassWithoutDeathCountsOncePerLevelInItsChapterStatistic)
{
	auto value = [](int id) { return SteamStatsManager::getInstance()->getStat(id)->intValue; };
	// The statistics outlive the level table and may already hold counts, so the checks compare
	// with these starting values.
	const int first = value(0), second = value(1), third = value(2);

	// Passing false must count nothing, and the second true finds the flag already set. The three
	// calls together add one.
	entryById(2)->getLevelInfo()->setPassedWithoutDeath(false);
	EXPECT_FALSE(entryById(2)->getLevelInfo()->isLevelWithoutDeath());
	entryById(2)->getLevelInfo()->setPassedWithoutDeath(true);
	entryById(2)->getLevelInfo()->setPassedWithoutDeath(true);
	EXPECT_EQ(value(0), first + 1);

	// Hospitals close a chapter without counting in it; chapter 3 has no statistic.
	for (int id : {25, 26, 21})
	{
		entryById(id)->getLevelInfo()->setPassedWithoutDeath(true);
		EXPECT_TRUE(entryById(id)->getLevelInfo()->isLevelWithoutDeath());
	}
	// Ids 10 and 16 add one each to the second and third statistic. The first still stands at one
	// more than at the start, so neither these levels nor the three above touched it.
	entryById(10)->getLevelInfo()->setPassedWithoutDeath(true);
	entryById(16)->getLevelInfo()->setPassedWithoutDeath(true);
	EXPECT_EQ(value(0), first + 1);
	EXPECT_EQ(value(1), second + 1);
	EXPECT_EQ(value(2), third + 1);
}
} // namespace
