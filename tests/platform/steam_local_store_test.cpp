/*
 * Runs the local store client against real files in a temporary folder and checks what the game
 * gets back through return values and callbacks. A session goes in a fixed order: construct on a
 * path, Init, RequestCurrentStats, then RunCallbacks, which delivers the values that reads and
 * writes depend on. Receiver records the callbacks, so a test can tell when something arrived as
 * well as what. Persistence is checked by opening a second client on the same path, after a normal
 * store, a damaged file or an interrupted write.
 */
#include "platform/steam/LocalStoreClient.h"
#include "support/TestTempFolder.h"
#include "platform/steam/StoreCallbacks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <unistd.h>

namespace
{

// Gives only a path and creates no file there, so a client opened on it in a new folder starts
// without saved values. If no folder could be made, the path falls back to /tmp.
std::string tempFile()
{
    const std::string folder = makeTestTempFolder("quillmoor-store");
    return (folder.empty() ? std::string("/tmp") : folder) + "/store_stats.json";
}

// Names are kept in arrival order with repeats, so comparing the whole vector also exposes an
// achievement reported twice. A stats answer counts only when its result is OK, while a stored
// answer counts whatever its result.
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
        // Requesting the stats only queues the answer: received is still 0 above and becomes 1
        // here, because callbacks are handed out inside RunCallbacks.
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
        // The receiver is declared after the client and so is destroyed first; unregistering it
        // keeps the client from holding a pointer to a dead object.
        client.unregisterCallbacks(&receiver);
    }
    steam::LocalStoreClient again(path);
    ASSERT_TRUE(again.Init());
    again.RequestCurrentStats();
    again.RunCallbacks();
    // Both start at values the store must change, so the checks below cannot pass on leftovers.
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
    // Each mark is tested from both sides where it matters: 1 telescope grants nothing and 2 grant
    // GLOBAL_ASTROLOGER. The third chapter's mark is 5, not 7. The stat names are keys and must
    // keep this exact spelling.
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
        // Every row needs a store of its own: three rows expect GLOBAL_SUPER_PRO, and a store that
        // already held it would not report it again.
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

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool storeFileExists(const std::string& path)
{
    return std::ifstream(path).good();
}

/// A session of the store: started, its values received.
void openSession(steam::LocalStoreClient& client)
{
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(client.Init());
    client.RequestCurrentStats();
    client.RunCallbacks();
}

bool storeAchieved(steam::LocalStoreClient& client, const char* name)
{
    // False covers two cases, a refused read and an achievement that is known but not earned.
    bool value = false;
    return client.GetAchievement(name, &value) && value;
}

// A file that cannot be read is logged at start, moved aside whole and never written over; the
// store starts empty and its next store writes a new file beside the damaged copies.
TEST(SteamLocalStore, ADamagedFileIsLoggedAndKeptAsideNeverOverwritten)
{
    const std::string path = tempFile();
    // The first text is JSON cut off in the middle of a value; the second is valid JSON, but an
    // array where the store expects an object. Both must count as damaged.
    const std::string damaged[] = {"{ \"achievements\": { \"LVL1_ROSE\": tr", "[1, 2, 3]"};
    const std::string asides[] = {path + ".damaged", path + ".damaged.1"};
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the client reads it. In round 1 it replaces the good file that round 0 stored,
        // and since ".damaged" is taken by then, the copy goes to ".damaged.1".
        std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged[round];
        steam::LocalStoreClient client(path);
        openSession(client);
        // The game installs its warning hook after Init: the line reaches it then, once.
        std::vector<std::string> logged;
        client.SetWarningMessageHook([&logged](int, const char* text) { logged.emplace_back(text); });
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find("store file " + path + " is damaged"), std::string::npos) << logged[0];
        EXPECT_NE(logged[0].find("kept as " + asides[round]), std::string::npos) << logged[0];
        EXPECT_EQ(client.getDamagedCopyPath(), asides[round]);
        // Starting at -1 shows that the 0 below was written by the client.
        int value = -1;
        EXPECT_TRUE(client.GetStat("FIRST_CHAPTER_PRO_LEVELS_COUNT", &value));
        EXPECT_EQ(value, 0);

        EXPECT_TRUE(client.SetAchievement("LVL1_FIREWORK"));
        EXPECT_TRUE(client.StoreStats());
        EXPECT_TRUE(storeFileExists(path));
        EXPECT_NE(readAll(path), damaged[round]);
    }
    // Both damaged copies are still as they were.
    EXPECT_EQ(readAll(asides[0]), damaged[0]);
    EXPECT_EQ(readAll(asides[1]), damaged[1]);

    // A good file is read as it is, with nothing moved aside.
    steam::LocalStoreClient again(path);
    // This reads the file stored at the end of round 1, which is why LVL1_FIREWORK is expected.
    openSession(again);
    EXPECT_TRUE(again.getDamagedCopyPath().empty());
    EXPECT_TRUE(storeAchieved(again, "LVL1_FIREWORK"));
}

// A crash between the written temporary file and its rename: the achievement stored before the
// crash is still there when the game starts again; the half-done write is simply lost.
TEST(SteamLocalStore, AnEarnedAchievementSurvivesACrashDuringTheStoresWrite)
{
    const std::string path = tempFile();
    {
        steam::LocalStoreClient client(path);
        openSession(client);
        ASSERT_TRUE(client.SetAchievement("LVL1_ROSE"));
        ASSERT_TRUE(client.StoreStats());
    }
    // Lives outside the block so that its count can be read after the client is gone.
    struct Receiver stored;
    {
        steam::LocalStoreClient client(path);
        openSession(client);
        client.registerCallbacks(&stored);
        // The crash: the temporary file is cut in half and the process never reaches the rename.
        steam::LocalStoreClient::setWriteHookForTests([](const std::string& temporary) {
            // The text is read in full before the next line opens the file, since trunc empties it
            // at once. Half is then written back, for example 50 of 101 bytes, and returning false
            // stops the store before the rename.
            const std::string whole = readAll(temporary);
            std::ofstream(temporary, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);
            return false;
        });
        ASSERT_TRUE(client.SetAchievement("LVL2_CUBE"));
        ASSERT_TRUE(client.SetStat("TELESCOPS_COUNT", 1));
        testing::internal::CaptureStderr();
        client.StoreStats();
        const std::string logged = testing::internal::GetCapturedStderr();
        // The hook is static and so shared by all clients; left in place, it would also cut the
        // writes of later ones.
        steam::LocalStoreClient::setWriteHookForTests(nullptr);
        EXPECT_NE(logged.find("cannot store"), std::string::npos) << logged;
        client.RunCallbacks();
        client.unregisterCallbacks(&stored);
    }
    // One answer arrives even though the write failed. The receiver was registered after the
    // session opened, so nothing earlier is counted.
    EXPECT_EQ(stored.stored, 1);

    steam::LocalStoreClient restarted(path);
    openSession(restarted);
    EXPECT_TRUE(restarted.getDamagedCopyPath().empty()) << "the file itself was never touched";
    EXPECT_TRUE(storeAchieved(restarted, "LVL1_ROSE"));
    EXPECT_FALSE(storeAchieved(restarted, "LVL2_CUBE"));
}

TEST(SteamLocalStore, LanguageComesFromTheVariableThenTheLocale)
{
    // The part before the underscore decides, with or without an encoding behind it; "C" and an
    // empty locale give English.
    EXPECT_EQ(steam::LocalStoreClient::languageFromLocale("de_DE.UTF-8"), "german");
    EXPECT_EQ(steam::LocalStoreClient::languageFromLocale("ru_RU"), "russian");
    EXPECT_EQ(steam::LocalStoreClient::languageFromLocale("C"), "english");
    EXPECT_EQ(steam::LocalStoreClient::languageFromLocale(""), "english");

    ::setenv("QUILLMOOR_LANGUAGE", "french", 1);
    // The variable is set before the client exists and removed at the end, so that later tests in
    // this process do not see it.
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
