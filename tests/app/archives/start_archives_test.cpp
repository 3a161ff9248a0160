/*
 * Checks how archives are mounted at startup, from a worker thread and from the main thread. A
 * worker's mount blocks until the main thread runs a frame, which the tests do by hand with
 * FrameStepper, or until the hand-offs are cancelled. The installed FileUtils instance is shared
 * by the process, so tests that replace it reset the delegate at the end.
 */
#include "app/archives/MultiResourceFileUtils.h"
#include "app/startup/StartupResources.h"
#include "engine/files/FileUtils.h"
#include "support/FrameStepper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace
{

void sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

TEST(StartArchives, WorkerMountIsInstalledByTheMainThreadAtItsNextFrame)
{
    FrameStepper stepper;
    setStartupMainThread();
    engine::FileUtils* before = engine::FileUtils::getInstance();
    // -1 means no answer yet; the worker stores 1 for success and 0 for failure.
    std::atomic<int> answer{-1};
    std::thread worker([&] { answer = mountArchiveSet({"no-such-archive.pak"}) ? 1 : 0; });

    sleepMs(30);
    EXPECT_EQ(answer, -1); // waiting for the main thread
    EXPECT_EQ(engine::FileUtils::getInstance(), before);

    // The worker may not have queued its hand-off yet under load: frames until it has answered.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (answer == -1 && std::chrono::steady_clock::now() < deadline)
    {
        stepper.step();
        if (answer == -1)
            sleepMs(1);
    }
    if (answer == -1)
    {
        cancelMainThreadHandOffs(); // lets the worker go so the test can end
        // Destroying a thread that is still joinable ends the program, so the join comes before
        // FAIL() returns.
        worker.join();
        setStartupMainThread();
        FAIL() << "the worker's mount was not installed within 5 s of frames";
    }
    worker.join();
    // The mount succeeds although its one archive does not exist.
    EXPECT_EQ(answer, 1);
    EXPECT_NE(dynamic_cast<MultiResourceFileUtils*>(engine::FileUtils::getInstance()), nullptr);
    engine::FileUtils::setDelegate(nullptr);
}

TEST(StartArchives, ClosingWhileAWorkerWaitsInstallsNothing)
{
    FrameStepper stepper;
    setStartupMainThread();
    engine::FileUtils* before = engine::FileUtils::getInstance();
    std::atomic<int> answer{-1};
    std::thread worker([&] { answer = mountMainArchives() ? 1 : 0; });
    sleepMs(10);
    cancelMainThreadHandOffs();
    worker.join();
    EXPECT_EQ(answer, 0);
    // A frame after the cancel must not install the mount late.
    stepper.step();
    EXPECT_EQ(engine::FileUtils::getInstance(), before);
    setStartupMainThread();
}

TEST(StartArchives, MainThreadMountIsImmediateAndSkipsMissingArchives)
{
    setStartupMainThread();
    EXPECT_TRUE(mountLogoArchives());
    auto* utils = dynamic_cast<MultiResourceFileUtils*>(engine::FileUtils::getInstance());
    ASSERT_NE(utils, nullptr);
    // The logo archive may be absent, so zero readers are fine too.
    EXPECT_LE(utils->getReaderCount(), 1u);
    engine::FileUtils::setDelegate(nullptr);
}

} // namespace
