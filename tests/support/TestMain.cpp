// Entry point of every test program. CTest runs each test (under the sanitizers, each shard of a
// program) in its own process, often several at once, so each process gets a temporary folder and
// writable home of its own: tests that use fixed names under ::testing::TempDir() or the writable
// path never see each other's files.
#include "app/AppDelegate.h"
#include "app/services/Logger.h"
#include "app/startup/ShellHooks.h"
#include "app/state/GameSettings.h"
#include "content/WorldObjectFactories.h"
#include "level/scenes/LevelsInfo.h"
#include "content/statistics/GameStatistics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace
{
std::string makeProcessFolder()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/quillmoor-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        return {};
    return pattern;
}
}

int main(int argc, char** argv)
{
    const std::string folder = makeProcessFolder();
    if (!folder.empty())
    {
        std::filesystem::create_directories(folder + "/tmp");
        std::filesystem::create_directories(folder + "/home");
        setenv("TEST_TMPDIR", (folder + "/tmp/").c_str(), 1);
        // Whatever else asks the system for a temporary folder lands here too and goes at exit.
        setenv("TMPDIR", (folder + "/tmp").c_str(), 1);
        if (!std::getenv("QUILLMOOR_KEEP_HOME"))
            setenv("QUILLMOOR_HOME", (folder + "/home/").c_str(), 1);
    }
    if (!std::getenv("SDL_AUDIODRIVER"))
        setenv("SDL_AUDIODRIVER", "dummy", 1);

    // As the game's entry does: the world reaches the game's services and rules, and the lower
    // layers reach the shell and the menus, through these.
    installWorldHooks();
    installShellHooks();
    AppDelegate::installLayerHooks();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();

    // The shared state files write on their own workers: let them finish while the engine's file
    // utilities and the home folder still exist, as the game's shut-down does.
    LevelsInfo::destroyInstance();
    GameStatistics::destroyInstance();
    GameSettings::destroyInstance();
    Logger::shutDown();

    if (!folder.empty())
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    return result;
}
