/*
 * Drives the game's store managers against a fake store whose fields set up each case and record
 * the calls made to it. SteamManager is started once per test, and its per-frame update delivers
 * the store's answers to the achievement and stat managers. Those are reached as singletons, so
 * tests must start the manager first and tear it down afterwards. The cases cover late values, a
 * refused start, grants made by the store itself and the game being in the background.
 */
#include "app/services/PlayReport.h"
#include "app/store/CSteamStats.h"
#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "app/store/SteamStatRecord.h"
#include "app/store/SteamStatsManager.h"
#include "platform/steam/SteamInput.h"
#include "platform/steam/SteamInputLocal.h"
#include "support/FakeStoreClient.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

class SteamServicesTest : public ::testing::Test
{
protected:
    // Runs before the fixture's members are destroyed, so the manager goes while the fake store
    // still exists. The current input is put back because a start can change it: a refused one
    // leaves it null.
    void TearDown() override
    {
        SteamManager::destroyInstance();
        steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
    }

    // Does not check that init succeeded, since one test needs it refused. Stats have not been
    // handled yet on return; that takes an update.
    SteamManager* start()
    {
        SteamManager* manager = SteamManager::getInstance();
        manager->init();
        return manager;
    }

    FakeStoreClient store;
};

TEST_F(SteamServicesTest, AchievementIsSetOnceAndUnknownIndexSendsOnlyEmptyNames)
{
    store.achievements["GLOBAL_HARDCORE"] = false;
    start()->update(0.0f); // the current stats arrive
    SteamAchievementsManager* achievements = SteamAchievementsManager::getInstance();

    // Index 36 stands for GLOBAL_HARDCORE. The second unlock must neither set nor store again,
    // hence one call of each kind.
    achievements->unlock(36);
    achievements->unlock(36);
    EXPECT_EQ(std::count(store.setAchievementCalls.begin(), store.setAchievementCalls.end(), "GLOBAL_HARDCORE"), 1);
    EXPECT_TRUE(achievements->isAchieved(36));
    EXPECT_EQ(store.storeCalls, 1);

    // Index 11 has no name, so a call made for it may carry only an empty string.
    achievements->unlock(11);
    EXPECT_EQ(achievements->getApiName(11), "");
    for (const std::string& name : store.setAchievementCalls)
        EXPECT_TRUE(name == "GLOBAL_HARDCORE" || name.empty());
}

TEST_F(SteamServicesTest, StatsAreNotStoredBeforeTheStoreValuesArriveAndCountsAreKept)
{
    store.delayStats = true;
    store.stats["FIRST_CHAPTER_PRO_LEVELS_COUNT"] = 10;
    SteamManager* manager = start();
    SteamStatsManager* stats = SteamStatsManager::getInstance();

    // Added while the store's own value is unknown, so it is held back: 1.0 counts as 1 and 0.9 as
    // 0. Once the store's 10 arrives, the sum is 10 + 1 = 11, sent with a single store. Sending
    // early would have overwritten the 10 with 1.
    stats->add(0, 1.0f);
    stats->add(0, 0.9f); // cut toward zero: adds nothing
    manager->update(0.0f);
    EXPECT_EQ(store.storeCalls, 0);
    EXPECT_TRUE(store.setStatCalls.empty());
    EXPECT_TRUE(stats->getSteamObject()->isStorePending());

    store.deliverStats();
    manager->update(0.0f);
    EXPECT_EQ(stats->getStat(0)->intValue, 11);
    EXPECT_EQ(store.stats["FIRST_CHAPTER_PRO_LEVELS_COUNT"], 11);
    EXPECT_EQ(store.storeCalls, 1);

    // With the values known, each add is set and stored at once without an update: 11 becomes 13
    // and the store calls go from 1 to 3.
    stats->add(0, 1.0f);
    stats->add(0, 1.0f);
    EXPECT_EQ(store.stats["FIRST_CHAPTER_PRO_LEVELS_COUNT"], 13);
    EXPECT_EQ(store.storeCalls, 3);
}

// The second telescope's count earns the store's own achievement: the game hears of it through
// the store's callback, and the play report counts it as earned.
TEST_F(SteamServicesTest, AnAchievementTheStoreGrantsByAStatReachesTheGame)
{
    PlayReport::get().clear();
    store.achievements["GLOBAL_ASTROLOGER"] = false;
    store.stats["TELESCOPS_COUNT"] = 1;
    SteamManager* manager = start();
    manager->update(0.0f); // the current stats arrive
    SteamAchievementsManager* achievements = SteamAchievementsManager::getInstance();
    EXPECT_FALSE(achievements->isAchieved(35));

    // Stat 3 is TELESCOPS_COUNT; 1 + 1 = 2 reaches the mark. The fake store grants at once, but
    // the game learns of it only in the next update.
    SteamStatsManager::getInstance()->add(3, 1.0f);
    EXPECT_TRUE(store.achievements["GLOBAL_ASTROLOGER"]);
    manager->update(0.0f); // the store tells what it granted
    EXPECT_TRUE(achievements->isAchieved(35));
    const std::vector<std::string> earned = PlayReport::get().getAchievements();
    EXPECT_NE(std::find(earned.begin(), earned.end(), "GLOBAL_ASTROLOGER"), earned.end());
    EXPECT_TRUE(store.setAchievementCalls.empty()) << "the game sets nothing itself";
    PlayReport::get().clear();
}

TEST_F(SteamServicesTest, UnknownStatIdIsIgnored)
{
    start()->update(0.0f);
    SteamStatsManager::getInstance()->add(17, 5.0f);
    // An unknown id gives null, so callers must check before reading a value.
    EXPECT_EQ(SteamStatsManager::getInstance()->getStat(17), nullptr);
    EXPECT_EQ(store.storeCalls, 0);
}

TEST_F(SteamServicesTest, RefusedStartIsRetriedEveryFrameAndEverythingDoesNothing)
{
    store.refuseInit = true;
    SteamManager* manager = start();
    EXPECT_FALSE(manager->isInitialized());
    EXPECT_EQ(manager->getLanguageCode(), 0);
    EXPECT_EQ(steam::SteamInput::getCurrent(), nullptr);
    // Calls made while the store is refused are harmless and send nothing.
    SteamAchievementsManager::getInstance()->unlock(0);
    SteamStatsManager::getInstance()->add(0, 1.0f);
    EXPECT_TRUE(store.setAchievementCalls.empty());
    EXPECT_EQ(store.requestCalls, 0);

    // The client starts later: the next frame picks it up and asks for the stats.
    store.refuseInit = false;
    store.language = "german";
    manager->update(0.0f);
    EXPECT_TRUE(manager->isInitialized());
    EXPECT_EQ(manager->getLanguageCode(), 4);
    EXPECT_EQ(store.requestCalls, 2);
    EXPECT_NE(SteamAchievementsManager::getInstance()->getSteamObject(), nullptr);
}

TEST_F(SteamServicesTest, BackgroundHoldsCallbacks)
{
    SteamManager* manager = start();
    // Taken after the start, so that only the updates below are measured.
    const int before = store.runCallbacksCalls;
    manager->setInBackground(true);
    manager->update(0.0f);
    EXPECT_EQ(store.runCallbacksCalls, before);
    manager->setInBackground(false);
    manager->update(0.0f);
    EXPECT_EQ(store.runCallbacksCalls, before + 1);
}

} // namespace
