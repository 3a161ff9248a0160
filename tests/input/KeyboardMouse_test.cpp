/*
 * Sends engine events to the keyboard, mouse and text input managers and checks which controller
 * events reach a listener. Key and mouse events go through the engine's shared dispatcher, and the
 * manager's update then reports them, together with whatever is still held; typed text reaches the
 * listener without an update. The keyboard tests also replace the question of whether the system
 * has a key down, so that the engine's events and the system's answer can be made to disagree.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventMouse.h"
#include "engine/events/IMEDispatcher.h"
#include "input/CocosKeyboardHelper.h"
#include "input/ControllerKeyEvent.h"
#include "input/ControllerKeyEventListener.h"
#include "input/IMEControllerManager.h"
#include "input/IMEEvent.h"
#include "input/KeyboardManager.h"
#include "input/MouseKeyEvent.h"
#include "input/MouseManager.h"

namespace keyboardmousetest
{
using KeyCode = engine::EventKeyboard::KeyCode;

// The part of an event that tests compare as a whole; value, position and text are recorded apart
// from it.
struct Seen
{
    int type;
    int key;
    int state;
    bool operator==(const Seen& other) const
    {
        return type == other.type && key == other.key && state == other.state;
    }
};

// Lets a failed expectation print the events by their numbers; it must stay in the namespace of
// Seen for the test library to find it.
std::ostream& operator<<(std::ostream& out, const Seen& seen)
{
    return out << "{type " << seen.type << " key " << seen.key << " state " << seen.state << "}";
}

using Frame = std::vector<Seen>;

// Copies what it needs out of each event and keeps no pointer to it, as many of the events here
// live only for one call.
struct KeyboardMouseRecorder final : ControllerKeyEventListener
{
    bool onKeyEvent(ControllerKeyEvent* event) override
    {
        seen.push_back({event->getControllerType(), event->getKeyCode(), event->getKeyState()});
        // One value for each entry of seen, so the indexes agree as long as both lists are cleared
        // together.
        values.push_back(event->getValue());
        if (auto* mouse = dynamic_cast<MouseKeyEvent*>(event))
            positions.push_back({mouse->getX(), mouse->getY()});
        if (auto* text = dynamic_cast<IMEEvent*>(event))
            texts.push_back(text->getText());
        return false;
    }
    std::vector<Seen> seen;
    std::vector<float> values;
    // Filled by mouse events only, so its indexes match those of seen only where every event is a
    // mouse event, as in the mouse test.
    std::vector<std::pair<float, float>> positions;
    std::vector<std::string> texts;

    void clear()
    {
        seen.clear();
        values.clear();
        positions.clear();
        texts.clear();
    }
};

Seen key(int gameKey, int state)
{
    return {CONTROLLER_TYPE_KEYBOARD, gameKey, state};
}

class KeyboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager = KeyboardManager::create();
        ASSERT_NE(manager, nullptr);
        manager->addListener(&recorder);
        // The system says a key is down while the test holds it.
        manager->getHelper()->setKeyStatePoller([this](int sdlKey) { return systemDown.count(sdlKey) > 0; });
    }

    // Takes the same key twice, as the engine's code for the event and as SDL's code for the
    // poller. The system's side changes first, so the two agree by the next update.
    void press(KeyCode code, int sdlKey)
    {
        systemDown.insert(sdlKey);
        engine::EventKeyboard event(code, true);
        engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    }

    // With delivered false the system lets go of the key but the engine sends no key-up, which
    // sets the two sources against each other.
    void release(KeyCode code, int sdlKey, bool delivered = true)
    {
        systemDown.erase(sdlKey);
        if (!delivered)
            return;
        engine::EventKeyboard event(code, false);
        engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    }

    // Runs one update and returns only what was reported during it. Only seen is cleared: values
    // go on gathering over the frames of a test.
    Frame frame()
    {
        recorder.seen.clear();
        manager->update(1.0f / 60.0f);
        return recorder.seen;
    }

    std::unique_ptr<KeyboardManager> manager;
    KeyboardMouseRecorder recorder;
    std::set<int> systemDown;
};

TEST_F(KeyboardTest, SpaceHeldForThreeFrames)
{
    press(KeyCode::KEY_SPACE, SDLK_SPACE);
    EXPECT_EQ(frame(), (Frame{key(GK_SPACE, KEY_STATE_PRESSED), key(GK_SPACE, KEY_STATE_HELD)}));
    EXPECT_EQ(frame(), (Frame{key(GK_SPACE, KEY_STATE_HELD)}));
    EXPECT_EQ(frame(), (Frame{key(GK_SPACE, KEY_STATE_HELD)}));
    release(KeyCode::KEY_SPACE, SDLK_SPACE);
    EXPECT_EQ(frame(), (Frame{key(GK_SPACE, KEY_STATE_RELEASED)}));
    EXPECT_TRUE(frame().empty());
    // Covers all five events of the four busy frames, the release among them: it carries 1 as
    // well, not 0.
    for (float value : recorder.values)
        EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(KeyboardTest, KeyReleasedWhilePolledIsReportedOnce)
{
    press(KeyCode::KEY_CTRL, SDLK_LCTRL);
    // Uses up the press, so that the next frame can show the release alone.
    frame();
    // Focus lost: the system lets go of the key but the engine never says so.
    release(KeyCode::KEY_CTRL, SDLK_LCTRL, false);
    // Control is one of the keys checked against the system, so its release is noticed without any
    // engine event.
    EXPECT_EQ(frame(), (Frame{key(GK_LEFT_CTRL, KEY_STATE_RELEASED)}));
    EXPECT_TRUE(frame().empty());
    // The engine's late key-up is not reported a second time.
    engine::EventKeyboard lateUp(KeyCode::KEY_CTRL, false);
    engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&lateUp);
    EXPECT_TRUE(frame().empty());
}

TEST_F(KeyboardTest, UnpolledKeysLastUntilTheEngineReleasesThem)
{
    press(KeyCode::KEY_5, SDLK_5);
    release(KeyCode::KEY_5, SDLK_5, false);
    // The system already says the key is up, yet it is reported as held: this key is not polled,
    // and only the engine's key-up ends it.
    EXPECT_EQ(frame(), (Frame{key(GK_5, KEY_STATE_PRESSED), key(GK_5, KEY_STATE_HELD)}));
    EXPECT_EQ(frame(), (Frame{key(GK_5, KEY_STATE_HELD)}));
    engine::EventKeyboard up(KeyCode::KEY_5, false);
    engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&up);
    EXPECT_EQ(frame(), (Frame{key(GK_5, KEY_STATE_RELEASED)}));

    // An unlisted key is key 8, held the same way.
    press(KeyCode::KEY_G, SDLK_g);
    EXPECT_EQ(frame(), (Frame{key(GK_UNKNOWN, KEY_STATE_PRESSED), key(GK_UNKNOWN, KEY_STATE_HELD)}));
    release(KeyCode::KEY_G, SDLK_g);
    EXPECT_EQ(frame(), (Frame{key(GK_UNKNOWN, KEY_STATE_RELEASED)}));
}

TEST_F(KeyboardTest, HeldKeysInEngineKeyOrderAndQuickTaps)
{
    press(KeyCode::KEY_S, SDLK_s);
    press(KeyCode::KEY_A, SDLK_a);
    frame();
    // S went down first but A is reported first: held keys come in the order of their engine
    // codes, not of their presses.
    EXPECT_EQ(frame(), (Frame{key(GK_A, KEY_STATE_HELD), key(GK_S, KEY_STATE_HELD)}));
    release(KeyCode::KEY_A, SDLK_a);
    release(KeyCode::KEY_S, SDLK_s);
    // Uses up both releases, so that they do not show up in the frame checked below.
    frame();

    // Down and up within one frame: pressed and released, no held.
    press(KeyCode::KEY_ESCAPE, SDLK_ESCAPE);
    release(KeyCode::KEY_ESCAPE, SDLK_ESCAPE);
    // Held is reported only for keys still down when update runs, so a quick tap has none, but
    // neither of its ends is lost.
    EXPECT_EQ(frame(), (Frame{key(GK_ESCAPE, KEY_STATE_PRESSED), key(GK_ESCAPE, KEY_STATE_RELEASED)}));
    EXPECT_TRUE(frame().empty());
}

TEST(MouseTest, ButtonsMotionAndWheel)
{
    std::unique_ptr<MouseManager> manager = MouseManager::create();
    ASSERT_NE(manager, nullptr);
    KeyboardMouseRecorder recorder;
    manager->addListener(&recorder);
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();

    engine::EventMouse down(engine::EventMouse::MouseEventType::MOUSE_DOWN);
    down.setMouseButton(engine::EventMouse::MouseButton::BUTTON_LEFT);
    down.setCursorPosition(100.0f, 200.0f);
    dispatcher->dispatchEvent(&down);
    manager->update(1.0f / 60.0f);
    // Asserted rather than expected, because the lines below index into the lists.
    ASSERT_EQ(recorder.seen.size(), 2u);
    EXPECT_EQ(recorder.seen[0], (Seen{CONTROLLER_TYPE_MOUSE, GK_MOUSE_LEFT, KEY_STATE_PRESSED}));
    EXPECT_EQ(recorder.seen[1], (Seen{CONTROLLER_TYPE_MOUSE, GK_MOUSE_LEFT, KEY_STATE_HELD}));
    EXPECT_FLOAT_EQ(recorder.positions[1].first, 100.0f);
    EXPECT_FLOAT_EQ(recorder.positions[1].second, 200.0f);
    EXPECT_FLOAT_EQ(recorder.values[0], 1.0f);

    recorder.clear();
    engine::EventMouse move(engine::EventMouse::MouseEventType::MOUSE_MOVE);
    // The motion names the left button, so it is reported as that button held, at the new place.
    move.setMouseButton(engine::EventMouse::MouseButton::BUTTON_LEFT);
    move.setCursorPosition(120.0f, 210.0f);
    dispatcher->dispatchEvent(&move);
    engine::EventMouse wheel(engine::EventMouse::MouseEventType::MOUSE_SCROLL);
    // A scroll has no place: its amounts travel in the event's x and y, so the -1 is later read
    // from the position.
    wheel.setScrollData(0.0f, -1.0f);
    dispatcher->dispatchEvent(&wheel);
    engine::EventMouse up(engine::EventMouse::MouseEventType::MOUSE_UP);
    // A button without a game key of its own becomes GK_MOUSE_OTHER, and its release must leave
    // the left button down.
    up.setMouseButton(engine::EventMouse::MouseButton::BUTTON_5);
    up.setCursorPosition(1.0f, 2.0f);
    dispatcher->dispatchEvent(&up);
    manager->update(1.0f / 60.0f);
    // Three events in the order they were dispatched, then the repeat of the held left button.
    ASSERT_EQ(recorder.seen.size(), 4u);
    EXPECT_EQ(recorder.seen[0], (Seen{CONTROLLER_TYPE_MOUSE, GK_MOUSE_LEFT, KEY_STATE_HELD}));
    EXPECT_EQ(recorder.seen[1], (Seen{CONTROLLER_TYPE_MOUSE, GK_MOUSE_WHEEL, KEY_STATE_HELD}));
    EXPECT_FLOAT_EQ(recorder.positions[1].second, -1.0f);
    EXPECT_EQ(recorder.seen[2], (Seen{CONTROLLER_TYPE_MOUSE, GK_MOUSE_OTHER, KEY_STATE_RELEASED}));
    // The left button is still down and repeats at its last position.
    EXPECT_EQ(recorder.seen[3], (Seen{CONTROLLER_TYPE_MOUSE, GK_MOUSE_LEFT, KEY_STATE_HELD}));
    // The place comes from the motion, 120, and not from the other button's release at 1.
    EXPECT_FLOAT_EQ(recorder.positions[3].first, 120.0f);
}

TEST(IMEControllerManagerTest, EachInsertionIsOneEvent)
{
    std::unique_ptr<IMEControllerManager> manager = IMEControllerManager::create();
    ASSERT_NE(manager, nullptr);
    KeyboardMouseRecorder recorder;
    manager->addListener(&recorder);
    // Typed text arrives through the engine's text input.
    engine::IMEDispatcher* ime = engine::IMEDispatcher::sharedDispatcher();
    ime->dispatchInsertText("a", 1);
    ime->dispatchInsertText("b", 1);
    // The text has seven bytes but the length says 6, so the closing exclamation mark must not
    // come through; the rest arrives as one event, not one for each character.
    ime->dispatchInsertText("\xe4\xbd\xa0\xe5\xa5\xbd!", 6);
    EXPECT_EQ(recorder.texts, (std::vector<std::string>{"a", "b", "\xe4\xbd\xa0\xe5\xa5\xbd"}));
    // Typed text has no key of its own, so what matters is carried by the text alone.
    for (const Seen& seen : recorder.seen)
        EXPECT_EQ(seen, (Seen{CONTROLLER_TYPE_IME, GK_UNKNOWN, KEY_STATE_HELD}));
}
} // namespace keyboardmousetest
