/*
 * Exercises the desktop helpers inside the test process: a lock file, the program's own folder,
 * window lookup by title and the Alt+Tab counter. Environment variables and the engine's Director
 * are process-wide, so the tests set a variable before the calls that depend on it and send keys
 * through the dispatcher the minimizer listens on.
 */
#include "engine/base/Director.h"
#include "support/TestTempFolder.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "platform/os/AltTabMinimizer.h"
#include "platform/os/ExecutableFolder.h"
#include "platform/os/SingleInstanceLock.h"
#include "platform/os/WindowActivation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace
{

TEST(OsSingleInstance, SecondHolderIsRefusedUntilTheFirstReleases)
{
    const std::string pattern = makeTestTempFolder("quillmoor-runtime");
    ASSERT_FALSE(pattern.empty());
    ::setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1);
    const std::string name = "QuillmoorAppTest";
    EXPECT_EQ(os::SingleInstanceLock::lockPath(name), std::string(pattern) + "/QuillmoorAppTest.lock");

    // Both holders live in one process, so the lock must conflict between objects too; POSIX fcntl
    // record locks belong to the process and would let the second one in.
    os::SingleInstanceLock first;
    os::SingleInstanceLock second;
    EXPECT_TRUE(first.acquire(name));
    EXPECT_FALSE(second.acquire(name));
    EXPECT_FALSE(second.isHeld());
    first.release();
    EXPECT_TRUE(second.acquire(name));
    ::unsetenv("XDG_RUNTIME_DIR");
}

TEST(OsExecutableFolder, IsTheTestProgramsFolder)
{
    const std::string folder = os::executableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_EQ(::access((folder + "test_platform").c_str(), X_OK), 0);
}

TEST(OsWindowActivation, NoDisplayMeansNothingFound)
{
    const char* display = std::getenv("DISPLAY");
    // Copied because setenv may invalidate the pointer from getenv; afterwards that pointer only
    // tells whether the variable was set.
    const std::string saved = display != nullptr ? display : "";
    ::setenv("DISPLAY", ":987", 1);
    EXPECT_FALSE(os::findWindowByTitle("Quillmoor"));
    EXPECT_FALSE(os::activateWindowByTitle("Quillmoor"));
    if (display != nullptr)
        ::setenv("DISPLAY", saved.c_str(), 1);
    else
        ::unsetenv("DISPLAY");
}

void sendKey(engine::EventKeyboard::KeyCode code, bool pressed)
{
    // The event lives on the stack and callers read the count straight afterwards, so listeners
    // must run inside dispatchEvent.
    engine::EventKeyboard event(code, pressed);
    engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

TEST(OsAltTab, OnlyTabWithAltHeldMinimisesOnPressAndRelease)
{
    using Key = engine::EventKeyboard::KeyCode;
    os::AltTabMinimizer minimizer;
    minimizer.install();
    sendKey(Key::KEY_TAB, true);
    sendKey(Key::KEY_TAB, false);
    EXPECT_EQ(minimizer.getMinimizeCount(), 0);

    sendKey(Key::KEY_LEFT_ALT, true);
    sendKey(Key::KEY_A, true);
    EXPECT_EQ(minimizer.getMinimizeCount(), 0);
    sendKey(Key::KEY_TAB, true);
    sendKey(Key::KEY_TAB, false);
    // Press and release of Tab count one each while Alt is down, hence 2.
    EXPECT_EQ(minimizer.getMinimizeCount(), 2);

    sendKey(Key::KEY_LEFT_ALT, false);
    sendKey(Key::KEY_TAB, true);
    EXPECT_EQ(minimizer.getMinimizeCount(), 2);
    minimizer.uninstall();
}

} // namespace
