/*
 * Checks the game's counters for deaths, blood drops, karma and telescopes, and how they survive
 * in the state file. Events go into the GameStatistics singleton, which sorts deaths by damage
 * type and counts each karma deed or telescope tag once. To prove that values come from the file,
 * the tests save, destroy the singleton, and load into the new one. Writes may still be under way
 * after a call returns, so tests that look at the file wait for them first.
 */
#include "UiTestSupport.h"

#include "app/state/GameSettings.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamStatRecord.h"
#include "app/store/SteamStatsManager.h"
#include "content/statistics/GameStatistics.h"
#include "app/state/ObjectState.h"

#include <json/value.h>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace
{
class GameStatisticsTest : public testing::Test
{
protected:
	// The old instance goes first, so that stats() makes one with zero counters. Removing its file
	// then keeps a later load from finding an earlier test's state.
	void SetUp() override
	{
		GameSettings::getInstance()->setDebugMode(false);
		GameStatistics::destroyInstance();
		stats()->getStorage()->removeFile();
	}

	void TearDown() override
	{
		// The file is removed while the instance still exists: calling stats() after
		// destroyInstance would create another one and leave it behind.
		stats()->getStorage()->removeFile();
		GameStatistics::destroyInstance();
	}

	static GameStatistics* stats() { return GameStatistics::getInstance(); }

	// The record lives until the end of the full expression, so record(value).get() can be passed
	// directly to load, but the pointer must not be kept.
	static std::unique_ptr<ObjectState> record(const Json::Value& value)
	{
		return std::make_unique<ObjectState>(value, nullptr);
	}
};

TEST_F(GameStatisticsTest, DeathsAreCountedByTheKindOfTheirDamage)
{
	struct Case
	{
		int damageType;
		int counter;
	};
	const Case cases[] = {
		{11, SpikesDeaths}, {17, SpikesDeaths}, {33, SpikesDeaths},
		{2, ExplosionDeaths}, {4, ExplosionDeaths}, {53, ExplosionDeaths}, {28, ExplosionDeaths},
		{5, MonsterDeaths}, {25, MonsterDeaths}, {56, MonsterDeaths},
		{0, TrapDeaths}, {6, TrapDeaths}, {52, TrapDeaths},
		// Unlisted types (the shocker, the player's own attack, anything new) count as monsters.
		{57, MonsterDeaths}, {1, MonsterDeaths}, {999, MonsterDeaths}, {-3, MonsterDeaths},
	};
	int calls = 0;
	stats()->deathAddedCallback = [&] { ++calls; };
	for (const Case& c : cases)
	{
		// Several cases share a counter, so each one is compared with its value just before the
		// call.
		const int before = stats()->getCount(c.counter);
		const int total = stats()->getCount(TotalDeaths);
		stats()->addDeath(c.damageType);
		EXPECT_EQ(stats()->getCount(c.counter), before + 1) << "damage type " << c.damageType;
		EXPECT_EQ(stats()->getCount(TotalDeaths), total + 1);
	}
	// The table has 17 cases, so the callback must have run 17 times, once for each death whatever
	// its kind.
	EXPECT_EQ(calls, static_cast<int>(std::size(cases)));
	EXPECT_EQ(stats()->getDeathKind(999), 7);
	// The kind is a number of its own and not a counter: the unlisted type 999 gives 7, while 40
	// gives 3.
	EXPECT_EQ(stats()->getDeathKind(40), 3);

	stats()->addBloodDrop();
	EXPECT_EQ(stats()->getCount(BloodDrops), 1);
	EXPECT_EQ(stats()->getCount(TotalDeaths), static_cast<int>(std::size(cases)));
	// A number that names no counter gives -1, which can't be mistaken for a count of zero.
	EXPECT_EQ(stats()->getCount(6), -1);
	EXPECT_EQ(stats()->getCount(-1), -1);
	EXPECT_EQ(stats()->getCountText(TotalDeaths), std::to_string(std::size(cases)));
}

TEST_F(GameStatisticsTest, KarmaIsCountedOncePerDeed)
{
	int calls = 0;
	stats()->karmaChangedCallback = [&] { ++calls; };
	stats()->addKarma("rose", 2);
	stats()->addKarma("rose", 2);
	stats()->addKarma("cube", 1);
	// The second "rose" is ignored as a whole: karma is 2 + 1 = 3, the callback runs twice and the
	// tag is kept once.
	EXPECT_EQ(stats()->getKarma(), 3);
	EXPECT_EQ(calls, 2);
	EXPECT_EQ(stats()->getKarmaTags(), (std::vector<std::string>{"rose", "cube"}));
}

TEST_F(GameStatisticsTest, EndingFollowsTheKarma)
{
	// Karma 4 to 6 gives 33 and 7 to 8 gives 34. Everything else tried gives 32, also above the
	// top range, so 9 falls back to the same ending as 3.
	const struct
	{
		int karma;
		int achievement;
	} cases[] = {{-2, 32}, {0, 32}, {3, 32}, {4, 33}, {6, 33}, {7, 34}, {8, 34}, {9, 32}, {20, 32}};
	for (const auto& c : cases)
	{
		// A new object for each case starts at karma 0 and has not seen "deed" yet. On a shared
		// one only the first case would count.
		GameStatistics statistics;
		statistics.addKarma("deed", c.karma);
		EXPECT_EQ(statistics.getEndingAchievement(), c.achievement) << "karma " << c.karma;
	}
	stats()->unlockEndingAchievements();
}

TEST_F(GameStatisticsTest, TelescopesAreCountedOnceAndSavedAtOnce)
{
	SteamStatRecord* count = SteamStatsManager::getInstance()->getStat(3);
	// The stat record lies outside GameStatistics and is not reset by SetUp, so only the
	// difference is checked.
	const int before = count->intValue;
	EXPECT_TRUE(stats()->addTelescope("Telescope_3"));
	EXPECT_FALSE(stats()->addTelescope("Telescope_3"));
	EXPECT_TRUE(stats()->addTelescope("Telescope_9"));
	EXPECT_EQ(count->intValue, before + 2);

	// No save is called here: adding the telescope has already started the write, which must
	// finish before the file is looked for.
	stats()->getStorage()->waitForWrites();
	ASSERT_TRUE(stats()->getStorage()->fileExists());
	GameStatistics::destroyInstance();
	stats()->getStorage()->load();
	EXPECT_TRUE(stats()->hasTelescopeTag("Telescope_3"));
	EXPECT_TRUE(stats()->hasTelescopeTag("Telescope_9"));
	EXPECT_FALSE(stats()->addTelescope("Telescope_9"));
}

TEST_F(GameStatisticsTest, StateFileRoundTrip)
{
	stats()->addDeath(11);
	stats()->addDeath(2);
	stats()->addDeath(2);
	stats()->addDeath(5);
	stats()->addDeath(3);
	stats()->addBloodDrop();
	stats()->addKarma("rose", 4);
	stats()->addTelescope("Telescope_1");
	stats()->getStorage()->save();

	GameStatistics::destroyInstance();
	// Zero here shows that the new instance knows nothing of the five deaths until load brings
	// them back.
	EXPECT_EQ(stats()->getCount(TotalDeaths), 0);
	stats()->getStorage()->load();
	EXPECT_EQ(stats()->getCount(SpikesDeaths), 1);
	EXPECT_EQ(stats()->getCount(ExplosionDeaths), 2);
	EXPECT_EQ(stats()->getCount(MonsterDeaths), 1);
	EXPECT_EQ(stats()->getCount(TrapDeaths), 1);
	EXPECT_EQ(stats()->getCount(BloodDrops), 1);
	EXPECT_EQ(stats()->getKarma(), 4);
	EXPECT_EQ(stats()->getKarmaTags(), std::vector<std::string>{"rose"});
	EXPECT_EQ(stats()->getTelescopeTags(), std::vector<std::string>{"Telescope_1"});

	std::unique_ptr<ObjectState> saved(stats()->save());
	const Json::Value state = saved->getState();
	EXPECT_EQ(*saved->getKey(), "sta");
	// These names are the keys in the state file and must stay as spelled, "_telescopsTags"
	// included, or values saved under them would no longer be found.
	EXPECT_EQ(state["_spikesDeathCount"].asInt(), 1);
	EXPECT_EQ(state["_explosionDeathCount"].asInt(), 2);
	EXPECT_EQ(state["_karmaTags"][0].asString(), "rose");
	EXPECT_EQ(state["_telescopsTags"][0].asString(), "Telescope_1");
}

TEST_F(GameStatisticsTest, LoadTakesWhatTheRecordHoldsAndReportsWrongTypes)
{
	Json::Value value(Json::objectValue);
	value["_karma"] = 5;
	value["_karmaTags"].append("a");
	stats()->addDeath(11);
	// The record holds only karma and its tags. Karma is set, not added, so two loads still give
	// 5, and the spikes death counted before stays because the record has no value for it.
	stats()->load(record(value).get());
	stats()->load(record(value).get());
	EXPECT_EQ(stats()->getKarma(), 5);
	EXPECT_EQ(stats()->getCount(SpikesDeaths), 1);
	// Tags are appended on every load.
	EXPECT_EQ(stats()->getKarmaTags().size(), 2u);

	Json::Value wrong(Json::objectValue);
	wrong["_karma"] = "lots";
	wrong["_telescopsTags"] = 3;
	wrong["_trapDeathCount"] = 2;
	const std::vector<std::string> messages = loggedWhile([&] { stats()->load(record(wrong).get()); });
	// One message for each wrong type, the text in _karma and the number in _telescopsTags.
	// Neither stops the load: karma keeps its 5 and the trap count is still taken.
	EXPECT_EQ(messages.size(), 2u);
	EXPECT_EQ(stats()->getKarma(), 5);
	EXPECT_EQ(stats()->getCount(TrapDeaths), 2);
	EXPECT_TRUE(stats()->load(record(Json::Value("garbage")).get()));
}

TEST_F(GameStatisticsTest, CorruptStateFileKeepsTheDefaults)
{
	{
		// The inner block closes the stream, so the text is fully written before load opens the
		// file.
		std::ofstream out(stats()->getStorage()->getFilePath(), std::ios::binary | std::ios::trunc);
		// The JSON breaks off in the middle of an object but is enciphered like a real state file,
		// so it is the parsing that fails.
		out << encipherStateText("{\"ObjectStates\": [ {\"GUID\": \"sta\", ", false);
	}
	const std::vector<std::string> messages = loggedWhile([] { stats()->getStorage()->load(); });
	EXPECT_EQ(messages.size(), 1u);
	EXPECT_EQ(stats()->getCount(TotalDeaths), 0);
	EXPECT_EQ(stats()->getKarma(), 0);
}

TEST_F(GameStatisticsTest, NewGameResetZeroesTheRecordAndLetsDeedsCountAgain)
{
	stats()->addDeath(11);
	stats()->addDeath(5);
	stats()->addBloodDrop();
	stats()->addKarma("rose", 3);
	stats()->getStorage()->save();
	stats()->getStorage()->waitForWrites();
	ASSERT_TRUE(stats()->getStorage()->fileExists());

	stats()->reset();
	EXPECT_FALSE(stats()->getStorage()->fileExists());
	// The loop relies on the counters being consecutive numbers from SpikesDeaths to BloodDrops.
	for (int counter = SpikesDeaths; counter <= BloodDrops; ++counter)
		EXPECT_EQ(stats()->getCount(counter), 0) << counter;
	EXPECT_EQ(stats()->getKarma(), 0);
	// The reset has to forget the tags as well as the sum, or "rose" would be ignored here and
	// karma would stay 0.
	stats()->addKarma("rose", 3);
	EXPECT_EQ(stats()->getKarma(), 3);
}

TEST_F(GameStatisticsTest, NewGameResetKeepsTheTelescopesCounted)
{
	stats()->addTelescope("Telescope_1");
	stats()->addDeath(11);
	stats()->reset();
	// The reset must leave the telescope in the file but not the death, so any write still running
	// has to end before the reload.
	stats()->getStorage()->waitForWrites();

	GameStatistics::destroyInstance();
	stats()->getStorage()->load();
	EXPECT_TRUE(stats()->hasTelescopeTag("Telescope_1"));
	EXPECT_EQ(stats()->getCount(TotalDeaths), 0);
}
} // namespace
