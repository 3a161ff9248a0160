#include "platform/steam/LocalStoreClient.h"
#include "platform/steam/StoreCallbacks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace
{

std::string tempFile()
{
    char pattern[] = "/tmp/quillmoor-store-XXXXXX";
    const char* folder = ::mkdtemp(pattern);
    return std::string(folder != nullptr ? folder : "/tmp") + "/store_stats.json";
}

struct Receiver : steam::StoreCallbacks
{
    int received = 0;
    int stored = 0;
    std::vector<std::string> unlocked;
    void onUserStatsReceived(const steam::UserStatsReceived& data) override
    {
        if (data.result == steam::StoreResult::OK)
            ++received;
    }
    void onUserStatsStored(const steam::UserStatsStored&) override { ++stored; }
    void onUserAchievementStored(const steam::UserAchievementStored& data) override
    {
        unlocked.push_back(data.achievementName);
    }
};

TEST(SteamLocalStore, CallbacksArriveOnTheNextRunAndValuesSurviveARestart)
{
    const std::string path = tempFile();
    {
        steam::LocalStoreClient client(path);
        ASSERT_TRUE(client.Init());
        Receiver receiver;
        client.registerCallbacks(&receiver);
        EXPECT_TRUE(client.user()->BLoggedOn());
        EXPECT_EQ(client.utils()->GetAppID(), steam::LocalStoreClient::kAppId);

        bool achieved = true;
        EXPECT_FALSE(client.GetAchievement("LVL1_ROSE", &achieved)); // nothing before the stats arrive
        client.RequestCurrentStats();
        EXPECT_EQ(receiver.received, 0);
        client.RunCallbacks();
        EXPECT_EQ(receiver.received, 1);

        EXPECT_TRUE(client.SetAchievement("LVL1_ROSE"));
        EXPECT_FALSE(client.SetAchievement("NOT_AN_ACHIEVEMENT"));
        EXPECT_FALSE(client.SetAchievement(""));
        EXPECT_TRUE(client.SetStat("TELESCOPS_COUNT", 1));
        EXPECT_TRUE(client.StoreStats());
        client.RunCallbacks();
        EXPECT_EQ(receiver.stored, 1);
        ASSERT_EQ(receiver.unlocked.size(), 1u);
        EXPECT_EQ(receiver.unlocked[0], "LVL1_ROSE");
        client.unregisterCallbacks(&receiver);
    }
    steam::LocalStoreClient again(path);
    ASSERT_TRUE(again.Init());
    again.RequestCurrentStats();
    again.RunCallbacks();
    bool achieved = false;
    int telescopes = 0;
    EXPECT_TRUE(again.GetAchievement("LVL1_ROSE", &achieved));
    EXPECT_TRUE(achieved);
    EXPECT_TRUE(again.GetStat("TELESCOPS_COUNT", &telescopes));
    EXPECT_EQ(telescopes, 1);
}

// The store grants its stat-marked achievements when the stats are stored, once each, and tells
// them like any other unlock.
TEST(SteamLocalStore, StatsReachingTheirMarkEarnTheStoresAchievements)
{
    struct Case
    {
        const char* stat;
        int value;
        std::vector<std::string> granted;
    };
    const Case cases[] = {
        {"TELESCOPS_COUNT", 1, {}},
        {"TELESCOPS_COUNT", 2, {"GLOBAL_ASTROLOGER"}},
        {"FIRST_CHAPTER_PRO_LEVELS_COUNT", 6, {}},
        {"FIRST_CHAPTER_PRO_LEVELS_COUNT", 7, {"GLOBAL_SUPER_PRO"}},
        {"SECOND_CHAPTER_PRO_LEVELS_COUND", 7, {"GLOBAL_SUPER_PRO"}},
        {"THREE_CHAPTER_PRO_LEVELS_COUND", 4, {}},
        {"THREE_CHAPTER_PRO_LEVELS_COUND", 5, {"GLOBAL_SUPER_PRO"}},
    };
    for (const Case& c : cases)
    {
        steam::LocalStoreClient client(tempFile());
        ASSERT_TRUE(client.Init());
        Receiver receiver;
        client.registerCallbacks(&receiver);
        client.RequestCurrentStats();
        client.RunCallbacks();
        EXPECT_TRUE(client.SetStat(c.stat, c.value));
        EXPECT_TRUE(client.StoreStats());
        client.RunCallbacks();
        EXPECT_EQ(receiver.unlocked, c.granted) << c.stat << " " << c.value;
        // Stored again, nothing new is granted.
        EXPECT_TRUE(client.StoreStats());
        client.RunCallbacks();
        EXPECT_EQ(receiver.unlocked, c.granted) << c.stat << " " << c.value << " stored twice";
        for (const std::string& name : c.granted)
        {
            bool achieved = false;
            EXPECT_TRUE(client.GetAchievement(name.c_str(), &achieved));
            EXPECT_TRUE(achieved) << name;
        }
        client.unregisterCallbacks(&receiver);
    }
}

TEST(SteamLocalStore, BrokenFileStartsEmpty)
{
    const std::string path = tempFile();
    std::ofstream(path) << "{ not json";
    steam::LocalStoreClient client(path);
    ASSERT_TRUE(client.Init());
    client.RequestCurrentStats();
    client.RunCallbacks();
    int value = -1;
    EXPECT_TRUE(client.GetStat("FIRST_CHAPTER_PRO_LEVELS_COUNT", &value));
    EXPECT_EQ(value, 0);
}

TEST(SteamLocalStore, LanguageComesFromTheVariableThenTheLocale)
{
    EXPECT_EQ(steam::LocalStoreClient::languageFromLocale("de_DE.UTF-8"), "german");
    EXPECT_EQ(steam::LocalStoreClient::languageFromLocale("ru_RU"), "russian");
    EXPECT_EQ(steam::LocalStoreClient::languageFromLocale("C"), "english");
    EXPECT_EQ(steam::LocalStoreClient::languageFromLocale(""), "english");

    ::setenv("QUILLMOOR_LANGUAGE", "french", 1);
    steam::LocalStoreClient client(tempFile());
    client.Init();
    EXPECT_STREQ(client.apps()->GetCurrentGameLanguage(), "french");
    ::unsetenv("QUILLMOOR_LANGUAGE");
}

TEST(SteamLocalStore, TableHasTheGamesIds)
{
    EXPECT_EQ(steam::LocalStoreClient::achievementNames().size(), 34u);
    EXPECT_EQ(steam::LocalStoreClient::statNames().size(), 4u);
}

} // namespace
