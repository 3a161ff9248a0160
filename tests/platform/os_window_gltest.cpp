/*
 * Opens a real window and looks it up by title, so it needs a running display; lookup and raising
 * must both demand the whole title in the same case.
 */
#include "engine/platform/GLViewImpl.h"
#include "platform/os/WindowActivation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{

TEST(OsWindowActivation, FindsAndRaisesAWindowByItsExactTitle)
{
    engine::GLViewImpl* view =
        engine::GLViewImpl::createWithRect("Quillmoor raise check", engine::Rect(-1.0f, -1.0f, 320.0f, 200.0f));
    ASSERT_NE(view, nullptr);
    bool found = false;
    // A new window may take a moment to become visible to the lookup: 50 tries, 20 ms apart, allow
    // about a second.
    for (int i = 0; i < 50 && !found; ++i)
    {
        view->pollEvents();
        found = os::findWindowByTitle("Quillmoor raise check");
        if (!found)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(os::activateWindowByTitle("Quillmoor raise check"));
    EXPECT_FALSE(os::findWindowByTitle("Quillmoor raise"));
    EXPECT_FALSE(os::activateWindowByTitle("quillmoor raise check"));
    delete view;
}

} // namespace
