/*
 * Runs the application object through its life and checks what its end and its focus changes do to
 * the services around it. Each test sets up the singletons it needs, creates an AppDelegate in an
 * inner scope and lets the closing brace trigger the shut-down. The results are then read from the
 * release trace, the singletons, the log file or the play report. The services are process-wide,
 * so the tests clear what they put in.
 */
#include "app/AppDelegate.h"
#include "../AppTestHome.h"
#include "media/sound/SoundResourceList.h"
#include "app/services/Logger.h"
#include "app/services/PlayReport.h"
#include "app/state/StateFileStorage.h"
#include "app/state/GameSettings.h"
#include "app/store/SteamManager.h"
#include "debug/views/GameDebugViewManager.h"
#include "debug/imgui/ImguiManager.h"
#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "input/ControllersManager.h"
#include "level/scenes/LevelsInfo.h"
#include "media/sound/GameSoundEngine.h"
#include "media/sound/SoundManager.h"
#include "media/vibration/PausableVibration.h"
#include "media/vibration/VibrationList.h"
#include "objects/triggers/FallBodyList.h"
#include "support/FakeStoreClient.h"
#include "support/FrameStepper.h"
#include "ui/debug/DebugMenuList.h"
#include "content/statistics/GameStatistics.h"
#include "text/CommonTextContent.h"
#include "world/entities/EntityManager.h"

#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>

#include <algorithm>
#include <cstdio>

namespace
{

TEST(StartShutdown, ServicesAreFreedInOrderWithTheLoggerLast)
{
    FrameStepper stepper;
    FakeStoreClient store;
    GameSettings::getInstance()->setSilentAudio(true);
    SteamManager::getInstance()->init();
    ControllersManager::init();
    SoundManager::init(GameSoundEngine::getInstance());
    // An entry is made so that the release has a filled list to drop, not just an empty one.
    soundResourceList()["A"] = "event:/a";
    vibrationList();
    LevelsInfo::getInstance();
    GameStatistics::getInstance();
    EntityManager::getInstance();
    CommonTextContent::getInstance();
    addGameDebugViewManager();
    fallBodyList();
    DebugMenuList::getInstance();
    Logger::getInstance()->log("about to close");

    {
        // The empty-looking scope is the test: the destructor at its end releases the services and
        // fills the trace compared below.
        AppDelegate app;
        EXPECT_EQ(engine::Application::getInstance(), &app);
    }
    const std::vector<std::string> expected = {
        "SteamManager",      "ControllersManager",   "SoundManager",     "soundResourceList",
        "GameSettings",      "vibrationList",        "LevelsInfo",       "GameStatistics",
        "EntityManager",     "CommonTextContent",    "DeathTextContent", "PauseTextContent",
        "SurfaceInfoContent", "GameDebugViewManager", "ImguiManager",      "fallBodyList",     "worldObjectFactories",
        "DebugMenuList",     "Logger",
    };
    // Compares names and order together, so a service released twice, left out or moved fails
    // here. A new service in the shut-down needs its place in the list above.
    EXPECT_EQ(AppDelegate::getReleaseTrace(), expected);
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    // The peek call can answer null, while getInstance was used unchecked above to obtain the
    // manager.
    EXPECT_EQ(SteamManager::peekInstance(), nullptr);
    EXPECT_EQ(ControllersManager::getInstance(), nullptr);
    EXPECT_EQ(SoundManager::getInstance(), nullptr);
    EXPECT_FALSE(hasSoundResourceList());
    EXPECT_FALSE(hasVibrationList());
    EXPECT_FALSE(hasFallBodyList());
    EXPECT_EQ(EntityManager::peekInstance(), nullptr);
    EXPECT_EQ(GameDebugViewManager::getInstance(), nullptr);
    EXPECT_EQ(ImguiManager::getInstance(), nullptr);

    // A message after the shut-down (exit-time destruction) writes no log: the test's home
    // folder, removed at the end, would otherwise come back with a log in it.
    const std::string logPath = makeStateFilePath("log", ".qlxLog");
    ASSERT_TRUE(engine::FileUtils::getInstance()->isFileExist(logPath));
    // Deleted first, so a file found afterwards could only come from the late message.
    std::remove(logPath.c_str());
    Logger::getInstance()->log("late message");
    EXPECT_EQ(Logger::getInstance()->getStorage(), nullptr);
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(logPath));
    // The late call left a Logger without storage behind, and later tests must not inherit it.
    Logger::destroyInstance();
}

// Counts pause and resume calls of the focus handling.
class CountingVibration final : public PausableVibration
{
public:
    void pause() override { ++paused; }
    void resume() override { ++resumed; }
    int paused = 0;
    int resumed = 0;
};

TEST(StartShutdown, FocusLossStopsDrawingVibrationsAndStoreCallbacks)
{
    FrameStepper stepper;
    FakeStoreClient store;
    SteamManager* steam = SteamManager::getInstance();
    steam->init();
    CountingVibration vibration;
    // The list takes the address of a local object, so the entry must be gone before this test
    // returns.
    vibrationList().push_back(&vibration);
    {
        AppDelegate app;
        app.onBackground();
        EXPECT_FALSE(engine::Director::getInstance()->isAnimationRunning());
        EXPECT_TRUE(steam->isInBackground());
        // An exact count, so pausing the same vibration twice on one focus loss would fail.
        EXPECT_EQ(vibration.paused, 1);
        app.onForeground();
        EXPECT_TRUE(engine::Director::getInstance()->isAnimationRunning());
        EXPECT_FALSE(steam->isInBackground());
        EXPECT_EQ(vibration.resumed, 1);
        // Emptied while the application still lives, so the shut-down finds no pointer to the
        // stack object.
        vibrationList().clear();
    }
}

TEST(StartShutdown, TheGameWritesItsPlayReportOnExitWhenTheEnvironmentNamesAFile)
{
    const std::string path = appTestHome() + "play-report.json";
    // A report from an earlier run would let the final parse succeed without a new write.
    std::remove(path.c_str());
    // The report is shared by the process; without this, entries from other tests would break the
    // count of one below.
    PlayReport::get().clear();
    PlayReport::get().beginLevel("level1");
    PlayReport::get().noteUsed("Lever", PlayReport::kActed);

    ::unsetenv("QUILLMOOR_PLAY_REPORT");
    EXPECT_TRUE(AppDelegate::writePlayReport()) << "no file asked for, nothing to fail";
    ::setenv("QUILLMOOR_PLAY_REPORT", (appTestHome() + "no-such-folder/report.json").c_str(), 1);
    // The folder in the path does not exist, so the file cannot be created and the call returns
    // false.
    EXPECT_FALSE(AppDelegate::writePlayReport());

    ::setenv("QUILLMOOR_PLAY_REPORT", path.c_str(), 1);
    {
        FrameStepper stepper;
        // Nothing calls writePlayReport here; creating and destroying the application must be
        // enough.
        AppDelegate app;
    }
    ::unsetenv("QUILLMOOR_PLAY_REPORT");
    Json::Value report;
    ASSERT_TRUE(Json::Reader().parse(readFileBytes(path), report)) << "written at the shut-down";
    ASSERT_EQ(report["used"].size(), 1u);
    EXPECT_EQ(report["used"][0]["name"].asString(), "Lever");
    EXPECT_EQ(report["used"][0]["level"].asString(), "level1");
    PlayReport::get().clear();
}

} // namespace
