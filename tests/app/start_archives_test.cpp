/*
 * Checks that archives mounted from a worker thread are installed only when the main thread runs
 * its next frame, that a cancelled hand-off installs nothing, and that a mount on the main thread
 * takes effect at once. The file utilities are a shared instance, so tests that replace them reset
 * the delegate at the end.
 */
#include "app/MultiResourceFileUtils.h"
#include "app/StartupResources.h"
#include "engine/FileUtils.h"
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
    // -1 means the mount call has not returned yet, 1 that it succeeded and 0 that it was refused.
    std::atomic<int> answer{-1};
    std::thread worker([&] { answer = mountArchiveSet({"no-such-archive.pak"}) ? 1 : 0; });

    sleepMs(30);
    EXPECT_EQ(answer, -1); // waiting for the main thread
    EXPECT_EQ(engine::FileUtils::getInstance(), before);

    // The frame does the installing and lets the worker go on. Joining before it would wait
    // forever.
    stepper.step();
    worker.join();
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
    // Gives the worker time to reach its wait, so the cancel meets a pending hand-off.
    sleepMs(10);
    cancelMainThreadHandOffs();
    worker.join();
    EXPECT_EQ(answer, 0);
    // A further frame shows that the cancelled request was not left behind to be installed later.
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
    EXPECT_LE(utils->getReaderCount(), 1u);
    engine::FileUtils::setDelegate(nullptr);
}

} // namespace
