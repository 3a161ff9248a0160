/*
 * Pins down how input events reach their receivers, and what the event classes and key tables
 * hold. Receivers write their names into a shared log, so the order of the log shows who was asked
 * and where an event stopped. Listeners come first, from high to low priority, then callbacks by
 * rising id, until one returns true. The remaining tests cover changes made to the receivers
 * during a dispatch, the device type each event reports, and the translation of device keys to
 * game keys.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "input/ControllerKeyEvent.h"
#include "input/ControllerKeyEventListener.h"
#include "input/ControllerManager.h"
#include "input/IMEEvent.h"
#include "input/MouseKeyEvent.h"

namespace
{
// The log is held by reference and has to outlive the listener; the tests declare it first for
// that reason. The consume flag is the answer given to the manager, where true ends the dispatch.
struct RecordingListener final : ControllerKeyEventListener
{
    RecordingListener(std::vector<std::string>& log, std::string name, int priority, bool consume = false)
        : _log(log), _name(std::move(name)), _consume(consume)
    {
        setPriority(priority);
    }
    bool onKeyEvent(ControllerKeyEvent*) override
    {
        // The name is logged before onEvent runs, so a hook that changes the manager's receivers
        // cannot hide that this listener was called.
        _log.push_back(_name);
        if (onEvent)
            onEvent();
        return _consume;
    }
    std::vector<std::string>& _log;
    std::string _name;
    bool _consume;
    std::function<void()> onEvent;
};

ControllerKeyCallback recordingCallback(std::vector<std::string>& log, const std::string& name, bool consume = false)
{
    // The log is captured by reference but the name by copy, since callers pass temporary strings
    // that are gone by the time the callback runs.
    return [&log, name, consume](ControllerKeyEvent*) {
        log.push_back(name);
        return consume;
    };
}
} // namespace

TEST(ControllerManagerTest, ListenersByDescendingPriorityThenCallbacksByAscendingId)
{
    ControllerManager manager;
    std::vector<std::string> log;
    RecordingListener five(log, "5", 5);
    RecordingListener top(log, "max", INT_MAX);
    RecordingListener zero(log, "0", 0);
    RecordingListener zeroLater(log, "0b", 0);
    // Listeners are added out of priority order on purpose: 5, INT_MAX, 0, 0. The expected log
    // shows them sorted, with the two of equal priority kept in the order they were added.
    manager.addListener(&five);
    manager.addListener(&top);
    manager.addListener(&zero);
    manager.addListener(&zeroLater);
    manager.addCallback(recordingCallback(log, "cb1"), 0);
    manager.addCallback(recordingCallback(log, "cb2"), 0);

    ControllerKeyEvent event(CONTROLLER_TYPE_KEYBOARD, GK_SPACE, KEY_STATE_PRESSED, 1.0f);
    manager.dispatchEvent(&event);
    EXPECT_EQ(log, (std::vector<std::string>{"max", "5", "0", "0b", "cb1", "cb2"}));
}

TEST(ControllerManagerTest, FirstReceiverAnsweringTrueConsumes)
{
    ControllerManager manager;
    std::vector<std::string> log;
    RecordingListener disabled(log, "disabled", 10, true);
    // This listener has the highest priority and would consume, so if a disabled listener were
    // still asked, the log would hold its name and nothing else.
    disabled.setEnabled(false);
    RecordingListener consumer(log, "consumer", 5, true);
    RecordingListener later(log, "later", 0);
    manager.addListener(&disabled);
    manager.addListener(&consumer);
    manager.addListener(&later);
    manager.addCallback(recordingCallback(log, "cb"), 0);

    ControllerKeyEvent event;
    manager.dispatchEvent(&event);
    EXPECT_EQ(log, (std::vector<std::string>{"consumer"}));

    // Without listeners consuming, a consuming callback stops later callbacks.
    log.clear();
    // The disabled listener stays registered and is still skipped. With the consumer gone the
    // event passes "later" and "cb", then ends at "cb2", so "cb3" stays out of the log.
    manager.removeListener(&consumer);
    manager.addCallback(recordingCallback(log, "cb2", true), 0);
    manager.addCallback(recordingCallback(log, "cb3"), 0);
    manager.dispatchEvent(&event);
    EXPECT_EQ(log, (std::vector<std::string>{"later", "cb", "cb2"}));
}

TEST(ControllerManagerTest, ReceiversChangedDuringDispatch)
{
    ControllerManager manager;
    std::vector<std::string> log;
    RecordingListener first(log, "first", 2);
    RecordingListener second(log, "second", 1);
    RecordingListener added(log, "added", 0);
    manager.addListener(&first);
    manager.addListener(&second);
    // Declared before the hook because the lambda captures it by reference, while its value is
    // known only after addCallback returns further down.
    int callbackId = 0;
    first.onEvent = [&] {
        manager.removeListener(&second);
        manager.addListener(&added);
        manager.removeCallback(callbackId);
    };
    callbackId = manager.addCallback(recordingCallback(log, "removed cb"), 0);

    ControllerKeyEvent event;
    manager.dispatchEvent(&event);
    // Removals count at once, so neither the second listener nor the callback hears the event in
    // progress. An addition waits for the next dispatch, even though its priority of 0 would place
    // it after the running listener.
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));

    log.clear();
    // The hook is dropped so that the second dispatch shows the result of the first round of
    // changes and does not add the same listener again.
    first.onEvent = nullptr;
    manager.dispatchEvent(&event);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(ControllerManagerTest, CallbackIdsAreNeverReused)
{
    ControllerManager manager;
    const auto noop = [](ControllerKeyEvent*) { return false; };
    EXPECT_EQ(manager.addCallback(noop, 0), 1);
    EXPECT_EQ(manager.addCallback(noop, 0), 2);
    EXPECT_EQ(manager.addCallback(noop, 0), 3);
    // Freeing id 2 leaves a gap that the next callback must not fill: it gets 4. A stale id held
    // by some caller therefore cannot remove another caller's callback.
    manager.removeCallback(2);
    EXPECT_EQ(manager.addCallback(noop, 0), 4);

    // Unknown ids and listeners are ignored.
    manager.removeCallback(-1);
    std::vector<std::string> log;
    RecordingListener stranger(log, "stranger", 0);
    manager.removeListener(&stranger);
    EXPECT_TRUE(manager.getListeners().empty());
}

TEST(ControllerManagerTest, SameListenerAddedTwiceIsRemovedOnceAtATime)
{
    ControllerManager manager;
    std::vector<std::string> log;
    RecordingListener listener(log, "l", 0);
    manager.addListener(&listener);
    manager.addListener(&listener);
    // Two registrations of one pointer are two entries, and a removal takes out one of them. The
    // remaining entry hears the event once, which gives a log of size 1.
    manager.removeListener(&listener);
    ASSERT_EQ(manager.getListeners().size(), 1u);
    ControllerKeyEvent event;
    manager.dispatchEvent(&event);
    EXPECT_EQ(log.size(), 1u);
}

TEST(ControllerKeyEventTest, DeviceKindComesFromTheEventClass)
{
    MouseKeyEvent mouse(GK_MOUSE_LEFT, KEY_STATE_PRESSED, 1.0f, 3.0f, 4.0f);
    // The setter has no effect on a mouse event: its class decides the type, so code handling the
    // event can rely on it.
    mouse.setControllerType(CONTROLLER_TYPE_KEYBOARD);
    EXPECT_EQ(mouse.getControllerType(), CONTROLLER_TYPE_MOUSE);
    EXPECT_FLOAT_EQ(mouse.getX(), 3.0f);

    IMEEvent text;
    EXPECT_EQ(text.getControllerType(), CONTROLLER_TYPE_IME);
    EXPECT_EQ(text.getKeyCode(), GK_UNKNOWN);
    EXPECT_EQ(text.getKeyState(), KEY_STATE_HELD);
    EXPECT_FLOAT_EQ(text.getValue(), 0.0f);
    // The second argument is a length in characters, so 2 keeps "ab" of "abc".
    text.setText("abc", 2);
    EXPECT_EQ(text.getText(), "ab");

    ControllerKeyEvent plain;
    EXPECT_EQ(plain.getControllerType(), CONTROLLER_TYPE_KEYBOARD);
    EXPECT_EQ(plain.getKeyCode(), GK_UNKNOWN);
}

TEST(GameKeyCodeTest, TablesCoverEveryDeviceKey)
{
    EXPECT_EQ(cocosKeyToGameKey.size(), 58u);
    EXPECT_EQ(virtualKeyToGameKey.size(), 47u);
    EXPECT_EQ(mouseButtonToGameKey.size(), 3u);
    EXPECT_EQ(joystickButtonToGameKey.size(), 8u);
    EXPECT_EQ(sdlButtonToGameKey.size(), 16u);
    // The eight joystick buttons are numbered from 0, so 8 is just past the end. A button without
    // an entry gives GK_UNKNOWN.
    EXPECT_EQ(lookupGameKey(sdlButtonToGameKey, -1), GK_UNKNOWN);
    EXPECT_EQ(lookupGameKey(joystickButtonToGameKey, 8), GK_UNKNOWN);
    // Game keys 46 and 47 are produced by no device.
    for (const auto* table :
         {&cocosKeyToGameKey, &virtualKeyToGameKey, &mouseButtonToGameKey, &joystickButtonToGameKey, &sdlButtonToGameKey})
    {
        for (const auto& entry : *table)
        {
            EXPECT_NE(entry.second, GK_RESERVED_46);
            EXPECT_NE(entry.second, GK_RESERVED_47);
        }
    }
    // Every polled key is also one the engine reports.
    for (const auto& entry : virtualKeyToGameKey)
    {
        // The check runs one way only: the engine table has 58 entries against 47 polled ones, so
        // it may hold keys that have no polled counterpart.
        bool found = false;
        for (const auto& engineEntry : cocosKeyToGameKey)
            found = found || engineEntry.second == entry.second;
        EXPECT_TRUE(found) << entry.second;
    }
}
