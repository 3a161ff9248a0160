/*
 * Runs the input front end against real device managers, with a virtual SDL pad and a fake store
 * controller in place of hardware. A test sends key, mouse or pad input and calls frame(), which
 * passes SDL events on and runs the scheduler; listeners, callbacks and settings then show the
 * outcome. Most tests concern which device counts as active, since that decides the icon shown and
 * whether a pad may rumble. The settings and the manager are shared instances, so SetUp and
 * TearDown bring them to a known state around each fixture test. One test outside the fixture
 * drives the global listener through a plain ControllerManager.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "app/state/GameSettings.h"
#include "app/state/StateFileStorage.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventMouse.h"
#include "engine/nodes/Node.h"
#include "input/CocosKeyboardHelper.h"
#include "input/ControlAction.h"
#include "input/ControllerKeyEvent.h"
#include "input/ControllerKeyEventListener.h"
#include "input/ControllerManager.h"
#include "input/ControllersManager.h"
#include "input/GameControllerListener.h"
#include "input/KeyboardManager.h"
#include "input/MouseManager.h"
#include "input/SDLControllerManager.h"
#include "support/FakeSteamInput.h"

namespace controllersmanagertest
{
// Answers false to each event, so it observes the stream without stopping it for receivers that
// come later. Types and keys are appended together, so equal indices belong to the same event.
struct Recorder final : ControllerKeyEventListener
{
    bool onKeyEvent(ControllerKeyEvent* event) override
    {
        types.push_back(event->getControllerType());
        keys.push_back(event->getKeyCode());
        return false;
    }
    std::vector<int> types;
    std::vector<int> keys;
};

// The controllers front over the real device managers, a virtual SDL pad and a scripted store controller.
class ControllersManagerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // SDL reads these variables when its subsystems start, so they are set before the first
        // SetUp. The dummy driver needs no display, and switching off the HIDAPI drivers keeps
        // pads that use them from joining the virtual one.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_JOYSTICK_HIDAPI", "0", 1);
    }

    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        settings = GameSettings::getInstance();
        // Tests change these three values, and the settings instance outlives them, so each test
        // begins with the keyboard active, vibration on and debug mode off.
        settings->setControllerType(CONTROLLER_TYPE_KEYBOARD);
        settings->setVibrationOn(true);
        settings->setDebugMode(false);
        // The builder is installed before setControllerTypeIndicator is called below. The function
        // it returns records the type passed in and also the type still stored at that moment,
        // which lets a test see that the indicator is called before the setting changes.
        GameSettings::setControllerTypeIndicatorBuilder([this](engine::Node*, engine::Node*) {
            return [this](int type, engine::Node*) {
                indicatorCalls.push_back(type);
                typesSeenByIndicator.push_back(settings->getControllerType());
            };
        });
        indicatorParent = engine::Node::create();
        // The fixture holds its own reference, released in TearDown, so the node stays alive while
        // the settings use it as the indicator's parent.
        indicatorParent->retain();
        settings->setControllerTypeIndicator(indicatorParent);
    }

    void TearDown() override
    {
        // The manager goes first, while SDL, the settings and the pad it works with still exist.
        // In a test that did not start it the pointer is null, and deleting null does nothing.
        delete ControllersManager::getInstance();
        settings->clearControllerTypeIndicator();
        GameSettings::setControllerTypeIndicatorBuilder(nullptr);
        indicatorParent->release();
        if (pad)
            SDL_JoystickClose(pad);
        // Detaching a device moves the others down by one, so index 0 is taken repeatedly until no
        // device remains.
        while (SDL_NumJoysticks() > 0)
            SDL_JoystickDetachVirtual(0);
        SDL_Event event;
        // Events still queued, such as the removal of the pad, are thrown away so that the next
        // test does not receive them.
        while (SDL_PollEvent(&event))
        {
        }
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    void attachPad()
    {
        // The pad gets every standard axis and button and no hats. SDL returns a device index
        // here, or a negative number on failure.
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        pad = SDL_JoystickOpen(index);
        ASSERT_NE(pad, nullptr);
    }

    ControllersManager* start()
    {
        ControllersManager::init();
        ControllersManager* manager = ControllersManager::getInstance();
        // The poller reports each key as down, because no real keyboard stands behind the events.
        // A key pressed by a test thus stays held until the test sends its release. A null manager
        // is passed on for the caller to check.
        if (manager)
            manager->getKeyboardManager()->getHelper()->setKeyStatePoller([](int) { return true; });
        return manager;
    }

    void frame()
    {
        // SDL events are handed over before the scheduler runs, so pad input is known to the
        // managers when they update in the same frame. Without a running SDL manager the queue is
        // left alone.
        if (SDLControllerManager* sdl = SDLControllerManager::getInstance())
        {
            SDL_Event event;
            while (SDL_PollEvent(&event))
                sdl->handleEvent(event);
        }
        engine::Director::getInstance()->getScheduler()->update(1.0f / 60.0f);
    }

    // The event goes directly to the engine's dispatcher. Tests call frame() afterwards before
    // they look for its effect.
    void keyboard(engine::EventKeyboard::KeyCode code, bool down)
    {
        engine::EventKeyboard event(code, down);
        engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    }

    GameSettings* settings = nullptr;
    engine::Node* indicatorParent = nullptr;
    SDL_Joystick* pad = nullptr;
    std::vector<int> indicatorCalls;
    std::vector<int> typesSeenByIndicator;
};

TEST_F(ControllersManagerTest, ActiveTypeFollowsTheLastDeviceUsed)
{
    attachPad();
    ControllersManager* manager = start();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->getSDLControllerManager()->hasController());

    // The keyboard is already the active type, so a key press is no change and the indicator stays
    // silent.
    keyboard(engine::EventKeyboard::KeyCode::KEY_SPACE, true);
    frame();
    EXPECT_TRUE(indicatorCalls.empty());
    keyboard(engine::EventKeyboard::KeyCode::KEY_SPACE, false);
    frame();

    // This only records the button's new state. SDL turns it into an event when frame() polls the
    // queue.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    frame();
    frame();
    EXPECT_EQ(settings->getControllerType(), CONTROLLER_TYPE_SDL);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
    frame();

    keyboard(engine::EventKeyboard::KeyCode::KEY_LEFT_ARROW, true);
    frame();
    frame();
    EXPECT_EQ(settings->getControllerType(), CONTROLLER_TYPE_KEYBOARD);

    // Called on each change only, seeing the old type stored and the new one as its argument.
    EXPECT_EQ(indicatorCalls, (std::vector<int>{CONTROLLER_TYPE_SDL, CONTROLLER_TYPE_KEYBOARD}));
    EXPECT_EQ(typesSeenByIndicator, (std::vector<int>{CONTROLLER_TYPE_KEYBOARD, CONTROLLER_TYPE_SDL}));
}

TEST_F(ControllersManagerTest, MouseNeverChangesTheActiveType)
{
    // Starting from the pad makes a switch visible: with the keyboard active, a click wrongly
    // counted as keyboard use would go unnoticed.
    settings->setControllerType(CONTROLLER_TYPE_SDL);
    ControllersManager* manager = start();
    Recorder recorder;
    manager->addListener(&recorder);
    engine::EventMouse click(engine::EventMouse::MouseEventType::MOUSE_DOWN);
    click.setMouseButton(engine::EventMouse::MouseButton::BUTTON_LEFT);
    engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&click);
    frame();
    // Listeners of the key devices hear no mouse until they join the mouse manager too.
    EXPECT_TRUE(recorder.types.empty());
    EXPECT_EQ(settings->getControllerType(), CONTROLLER_TYPE_SDL);
    EXPECT_TRUE(indicatorCalls.empty());
    // The recorder is a local, while the manager lives until TearDown, so it is taken out before
    // its pointer goes stale.
    manager->removeListener(&recorder);
}

TEST_F(ControllersManagerTest, PadReportedByTheStoreControllerIsSwallowed)
{
    FakeSteamInput store;
    // The store controller is connected before the input starts and the SDL pad is attached as
    // well, as when one device is reported twice. The press below must then count once.
    store.setControllers({5});
    attachPad();
    ControllersManager* manager = start();
    Recorder recorder;
    manager->addListener(&recorder);
    int callbackCalls = 0;
    manager->addKeyCallback([&](ControllerKeyEvent*) {
        ++callbackCalls;
        return false;
    });

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    frame();
    frame();
    // Neither listeners nor callbacks may hear the pad, or a single press would act twice: once
    // from SDL and once from the store controller.
    EXPECT_TRUE(recorder.types.empty());
    EXPECT_EQ(callbackCalls, 0);
    EXPECT_NE(settings->getControllerType(), CONTROLLER_TYPE_SDL);

    // The same press through the store controller counts.
    store.setDigital("jump", true);
    frame();
    // A hard assertion, because front() on an empty vector further down would be undefined.
    ASSERT_FALSE(recorder.types.empty());
    for (int type : recorder.types)
        EXPECT_EQ(type, CONTROLLER_TYPE_STEAM);
    EXPECT_EQ(recorder.keys.front(), GK_PAD_A);
    EXPECT_EQ(settings->getControllerType(), CONTROLLER_TYPE_STEAM);
    EXPECT_EQ(indicatorCalls, (std::vector<int>{CONTROLLER_TYPE_STEAM}));
    manager->removeListener(&recorder);

    // Without the store controller the pad counts again.
    store.setControllers({});
    // The pad's button has been down since its press above, so it takes over as the active device
    // without a new press once the store controller is gone.
    frame();
    EXPECT_EQ(settings->getControllerType(), CONTROLLER_TYPE_SDL);
}

TEST_F(ControllersManagerTest, RumbleOnlyWithAPadActiveAndVibrationOn)
{
    FakeSteamInput store;
    store.setControllers({5});
    ControllersManager* manager = start();
    frame();

    // Keyboard active: nothing.
    manager->vibrate(0.3f, 0.4f);
    frame();
    EXPECT_TRUE(store.vibrationCalls().empty());

    // The active type is now right for rumble, which leaves the vibration setting as the only
    // thing that can hold the three calls back.
    settings->setControllerType(CONTROLLER_TYPE_STEAM);
    settings->setVibrationOn(false);
    manager->vibrate(0.3f, 0.4f);
    manager->vibrateMotor(0, 0.4f);
    manager->stopVibration();
    frame();
    EXPECT_TRUE(store.vibrationCalls().empty());

    settings->setVibrationOn(true);
    manager->vibrateMotor(VIBRATION_MOTOR_LEFT, 0.5f);
    frame();
    ASSERT_FALSE(store.vibrationCalls().empty());
    // Half of 65535, the largest 16-bit speed, is 32767.5, and the fraction is dropped. The motor
    // that was not named stays at 0.
    EXPECT_EQ(store.vibrationCalls().back().leftSpeed, 32767);
    EXPECT_EQ(store.vibrationCalls().back().rightSpeed, 0);

    // A key after pad play stops the motors.
    store.vibrationCalls().clear();
    keyboard(engine::EventKeyboard::KeyCode::KEY_SPACE, true);
    frame();
    ASSERT_FALSE(store.vibrationCalls().empty());
    EXPECT_EQ(store.vibrationCalls().back().leftSpeed, 0);
    EXPECT_EQ(store.vibrationCalls().back().rightSpeed, 0);
    EXPECT_EQ(settings->getControllerType(), CONTROLLER_TYPE_KEYBOARD);
}

TEST_F(ControllersManagerTest, KeyCallbacksSpanTheKeyDevices)
{
    ControllersManager* manager = start();
    int calls = 0;
    const auto count = [&calls](ControllerKeyEvent*) {
        ++calls;
        return false;
    };
    EXPECT_EQ(manager->addKeyCallback(count), 1);
    EXPECT_EQ(manager->addKeyCallback(count), 2);
    // An empty callback still uses up an id, though it adds nothing to the count when events
    // arrive.
    EXPECT_EQ(manager->addKeyCallback(nullptr), 3);
    keyboard(engine::EventKeyboard::KeyCode::KEY_TAB, true);
    frame();
    EXPECT_EQ(calls, 4); // two callbacks, pressed and held
    manager->removeKeyCallback(1);
    // Removing an id that was not given out changes nothing. One counting callback is left, so the
    // held key in the next frame raises the count from 4 to 5.
    manager->removeKeyCallback(99);
    frame();
    EXPECT_EQ(calls, 5);
    manager->removeAllKeyCallbacks();
    frame();
    EXPECT_EQ(calls, 5);
    // Removing all callbacks does not restart the numbering: ids 1 to 3 are spent, so the next is
    // 4.
    EXPECT_EQ(manager->addKeyCallback(count), 4);

    int mouseCalls = 0;
    const int mouseId = manager->addMouseCallback([&mouseCalls](ControllerKeyEvent*) {
        ++mouseCalls;
        return false;
    });
    EXPECT_GE(mouseId, 1);
    manager->removeMouseCallback(mouseId);
}

TEST_F(ControllersManagerTest, AltEnterSwitchesTheWindowModeUnderTheDebugSwitch)
{
    ControllersManager* manager = start();
    GameControllerListener global;
    manager->addListener(&global);
    Recorder later;
    // The recorder must come after the global listener, so that an Enter consumed there is missing
    // from its list.
    later.setPriority(0);
    manager->addListener(&later);

    const bool wasFullScreen = settings->isFullScreen();
    keyboard(engine::EventKeyboard::KeyCode::KEY_ALT, true);
    // Alt gets a frame of its own, so that it is known to be down when Enter arrives.
    frame();
    keyboard(engine::EventKeyboard::KeyCode::KEY_ENTER, true);
    frame();
    // Consumed even without the switch, and nothing changes.
    EXPECT_EQ(settings->isFullScreen(), wasFullScreen);
    EXPECT_EQ(std::count(later.keys.begin(), later.keys.end(), GK_ENTER), 1); // the held event only
    // Enter is let go between the presses, since a key that stays down yields held events, and
    // those do not switch the mode.
    keyboard(engine::EventKeyboard::KeyCode::KEY_ENTER, false);
    frame();

    settings->setDebugMode(true);
    keyboard(engine::EventKeyboard::KeyCode::KEY_ENTER, true);
    frame();
    EXPECT_EQ(settings->isFullScreen(), !wasFullScreen);
    // Mode 0 is full screen and 1 is a window, so leaving full screen must store 1 and entering it
    // must store 0.
    EXPECT_EQ(settings->getWindowMod(), wasFullScreen ? 1 : 0);
    keyboard(engine::EventKeyboard::KeyCode::KEY_ENTER, false);
    frame();
    // A second press switches back, which tests the other direction and also leaves the window
    // mode as the test found it.
    keyboard(engine::EventKeyboard::KeyCode::KEY_ENTER, true);
    frame();
    EXPECT_EQ(settings->isFullScreen(), wasFullScreen);
    keyboard(engine::EventKeyboard::KeyCode::KEY_ENTER, false);

    // Alt let go first: Enter passes on.
    keyboard(engine::EventKeyboard::KeyCode::KEY_ALT, false);
    frame();
    // The earlier Enter events are dropped, so the count of 2 below is the pressed and the held
    // event of this press alone.
    later.keys.clear();
    keyboard(engine::EventKeyboard::KeyCode::KEY_ENTER, true);
    frame();
    EXPECT_EQ(std::count(later.keys.begin(), later.keys.end(), GK_ENTER), 2);
    EXPECT_EQ(settings->isFullScreen(), wasFullScreen);

    manager->removeListener(&later);
    manager->removeListener(&global);
    settings->setDebugMode(false);
}

// The global listener on its own: the toggled window mode is written to the settings file, and
// F1 never reaches a later receiver, whatever the debug switch says.
TEST(GameControllerListenerTest, AltEnterSavesTheModeAndF1IsAlwaysConsumed)
{
    GameSettings* settings = GameSettings::getInstance();
    // Sets up the storage that the saved mode is written to; the rest of the test depends on it,
    // hence the assertion that follows.
    settings->init();
    ASSERT_NE(settings->getStorage(), nullptr);
    settings->setDebugMode(true);
    settings->setWindowMod(0, false); // full screen, the default

    ControllerManager keys;
    GameControllerListener global;
    Recorder later;
    keys.addListener(&global);
    keys.addListener(&later);
    int toggles = 0;
    GameControllerListener::setDebugWindowToggle([&toggles] { ++toggles; });
    // The event lives on the stack for one call, which is enough because the dispatch finishes
    // before the lambda returns.
    const auto send = [&keys](int key, int state) {
        ControllerKeyEvent event(CONTROLLER_TYPE_KEYBOARD, key, state, 1.0f);
        keys.dispatchEvent(&event);
    };

    // A held Alt is enough to arm the combination, with no pressed event before it.
    send(GK_LEFT_ALT, KEY_STATE_HELD);
    send(GK_ENTER, KEY_STATE_PRESSED);
    EXPECT_EQ(settings->getWindowMod(), 1);
    // Writes finish in the background. Without this wait the second settings object could read the
    // file before the new mode is in it.
    settings->getStorage()->waitForWrites();
    {
        // A separate object stands in for a restart: it has none of the values in memory, so the 1
        // it returns must come from the file.
        GameSettings restarted;
        restarted.init();
        EXPECT_EQ(restarted.getWindowMod(), 1);
    }
    send(GK_LEFT_ALT, KEY_STATE_RELEASED);

    send(GK_F1, KEY_STATE_PRESSED);
    EXPECT_EQ(toggles, 1);
    settings->setDebugMode(false);
    // With debug mode off the toggle is not called and the count stays at 1, yet the press is
    // still consumed and does not reach the recorder.
    send(GK_F1, KEY_STATE_PRESSED);
    EXPECT_EQ(toggles, 1);
    send(GK_F1, KEY_STATE_HELD);
    // Only the Alt events and the held F1 got through.
    EXPECT_EQ(later.keys, (std::vector<int>{GK_LEFT_ALT, GK_LEFT_ALT, GK_F1}));

    // The toggle holds a reference to the local counter, so it is cleared before the counter goes
    // out of scope.
    GameControllerListener::setDebugWindowToggle(nullptr);
    settings->setWindowMod(0, false);
}

TEST_F(ControllersManagerTest, StartingInputAppliesTheSettingsKeyboardScheme)
{
    const int saved = settings->getKeyboardControlType();
    // Emptied tables make sure that the keys found below were put there by start() and not by an
    // earlier test.
    clearControlKeyTables();
    settings->setKeyboardControlType(0);
    start();
    EXPECT_TRUE(isActionKey(ControlAction::MoveLeft, GK_A));
    EXPECT_TRUE(isActionKey(ControlAction::Jump, GK_PAD_A));
    // From now on the settings rebuild the tables themselves.
    settings->setKeyboardControlType(1);
    // Storing a new scheme number does not touch the tables by itself; this call rebuilds them,
    // and GK_A has to be gone afterwards.
    settings->applyKeyboardScheme();
    EXPECT_TRUE(isActionKey(ControlAction::MoveLeft, GK_LEFT_ARROW));
    EXPECT_FALSE(isActionKey(ControlAction::MoveLeft, GK_A));
    settings->setKeyboardControlType(saved);
}
} // namespace controllersmanagertest
