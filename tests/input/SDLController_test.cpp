/*
 * Feeds virtual SDL devices to SDLControllerManager and checks the exact list of key events that
 * comes out. A test changes a button, axis or hat on a virtual device, then calls frame(), which
 * passes the queued SDL events to the manager, runs one update and returns what the recorder
 * heard. createManager() first throws away the events queued by attaching, so a pad attached
 * earlier must be found by the manager itself. The expected lists fix order as well as content.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "input/ControllerKeyEvent.h"
#include "input/ControllerKeyEventListener.h"
#include "input/SDLController.h"
#include "input/SDLControllerManager.h"

namespace sdlcontrollertest
{
struct SDLControllerSeen
{
    int type;
    int key;
    int state;
    float value;
    // Axis values are float quotients, so they match within 0.001 while the integers must be
    // equal. One raw axis step is about 1 / 24767 = 0.00004, too small to notice here; the dead
    // zone edge is therefore tested through pressed and released events, not through the value.
    bool operator==(const SDLControllerSeen& other) const
    {
        return type == other.type && key == other.key && state == other.state &&
               std::fabs(value - other.value) < 1e-3f;
    }
};

std::ostream& operator<<(std::ostream& out, const SDLControllerSeen& seen)
{
    return out << "{type " << seen.type << " key " << seen.key << " state " << seen.state << " value " << seen.value
               << "}";
}

using SDLControllerFrame = std::vector<SDLControllerSeen>;

struct SDLControllerRecorder final : ControllerKeyEventListener
{
    bool onKeyEvent(ControllerKeyEvent* event) override
    {
        seen.push_back({event->getControllerType(), event->getKeyCode(), event->getKeyState(), event->getValue()});
        return false;
    }
    std::vector<SDLControllerSeen> seen;
};

struct Rumble
{
    int calls = 0;
    Uint16 low = 0;
    Uint16 high = 0;
};

// SDL calls this with the userdata given in the device description, here the test's Rumble. A call
// overwrites the previous speeds, so a test sees the latest pair, and the returned 0 tells SDL
// that the rumble worked.
int SDLCALL recordRumble(void* userdata, Uint16 low, Uint16 high)
{
    auto* rumble = static_cast<Rumble*>(userdata);
    ++rumble->calls;
    rumble->low = low;
    rumble->high = high;
    return 0;
}

SDLControllerSeen pressed(int key)
{
    return {CONTROLLER_TYPE_SDL, key, KEY_STATE_PRESSED, 1.0f};
}
SDLControllerSeen held(int key, float value = 1.0f)
{
    return {CONTROLLER_TYPE_SDL, key, KEY_STATE_HELD, value};
}
// The value is 1 even for an axis that has gone back to rest; only held events carry the measured
// strength.
SDLControllerSeen released(int key)
{
    return {CONTROLLER_TYPE_SDL, key, KEY_STATE_RELEASED, 1.0f};
}

// A virtual SDL pad fed through the same event path the window's pump uses.
class SDLControllerTest : public ::testing::Test
{
protected:
    // SDL reads these variables when its subsystems start, so they are set before the first
    // SetUp(). The last argument 1 replaces a value already in the environment.
    static void SetUpTestSuite()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_JOYSTICK_HIDAPI", "0", 1);
    }

    void SetUp() override
    {
        // Held across the manager's own init and quit so the virtual devices survive it.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }

    // The manager goes first, while SDL and the devices still exist, then the handles opened by
    // the test, then the devices. Detaching shifts the remaining indices down, so removing index 0
    // until none are left reaches each one. Draining before the quit keeps leftover device events
    // from the next test.
    void TearDown() override
    {
        manager.reset();
        for (SDL_Joystick* joystick : joysticks)
            SDL_JoystickClose(joystick);
        while (SDL_NumJoysticks() > 0)
            SDL_JoystickDetachVirtual(0);
        drain();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    SDL_Joystick* attachPad(Rumble* rumble = nullptr)
    {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test Pad";
        desc.userdata = rumble;
        desc.Rumble = rumble ? &recordRumble : nullptr;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        return open(index);
    }

    SDL_Joystick* attachJoystick()
    {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 6, 10, 1);
        EXPECT_GE(index, 0) << SDL_GetError();
        return open(index);
    }

    SDL_Joystick* open(int index)
    {
        SDL_Joystick* joystick = SDL_JoystickOpen(index);
        EXPECT_NE(joystick, nullptr) << SDL_GetError();
        joysticks.push_back(joystick);
        return joystick;
    }

    void createManager()
    {
        drain();
        manager = std::make_unique<SDLControllerManager>();
        manager->addListener(&recorder);
    }

    void drain()
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
        {
        }
    }

    // SDL_PollEvent() also pumps, which turns the virtual device changes made since the last frame
    // into state and events. Events go in before update() so that it works on this frame's input,
    // and the recorder is cleared first so that the result holds this frame alone.
    SDLControllerFrame frame()
    {
        recorder.seen.clear();
        SDL_Event event;
        while (SDL_PollEvent(&event))
            manager->handleEvent(event);
        manager->update(1.0f / 60.0f);
        return recorder.seen;
    }

    std::vector<SDL_Joystick*> joysticks;
    std::unique_ptr<SDLControllerManager> manager;
    SDLControllerRecorder recorder;
};

TEST_F(SDLControllerTest, ButtonPressedThenHeldThenReleased)
{
    SDL_Joystick* pad = attachPad();
    createManager();
    ASSERT_TRUE(manager->hasController());
    ASSERT_TRUE(manager->getController()->isGameController());
    EXPECT_TRUE(frame().empty());

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    // The frame of a press gives both pressed and held; later frames give held alone, and the
    // release gives a single event without a held one.
    EXPECT_EQ(frame(), (SDLControllerFrame{pressed(GK_PAD_A), held(GK_PAD_A)}));
    EXPECT_EQ(frame(), (SDLControllerFrame{held(GK_PAD_A)}));
    EXPECT_EQ(frame(), (SDLControllerFrame{held(GK_PAD_A)}));
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
    EXPECT_EQ(frame(), (SDLControllerFrame{released(GK_PAD_A)}));
    EXPECT_TRUE(frame().empty());

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    EXPECT_EQ(frame(), (SDLControllerFrame{pressed(GK_PAD_START), held(GK_PAD_START), pressed(GK_DPAD_LEFT), held(GK_DPAD_LEFT)}));
}

TEST_F(SDLControllerTest, ButtonsBeyondTheClassicFifteenAreNotRead)
{
    SDL_Joystick* pad = attachPad();
    createManager();
    // Paddles and the touchpad would otherwise all be the unlisted key, pressed and released every frame.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_TOUCHPAD, 1);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_PADDLE1, 1);
    EXPECT_TRUE(frame().empty());
    EXPECT_TRUE(frame().empty());
}

TEST_F(SDLControllerTest, StickDirectionsAndTriggers)
{
    SDL_Joystick* pad = attachPad();
    createManager();
    // The divisor is 32767 - 8000, but the dead zone is not subtracted from the raw value: the
    // first step out gives 8001 / 24767 = 0.323, not a value near 0, and full deflection gives
    // about 1.323, above 1.
    const float justOut = 8001.0f / 24767.0f;
    const float full = 32768.0f / 24767.0f;

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -8001);
    EXPECT_EQ(frame(), (SDLControllerFrame{pressed(GK_LEFT_STICK_LEFT), held(GK_LEFT_STICK_LEFT, justOut)}));
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    EXPECT_EQ(frame(), (SDLControllerFrame{held(GK_LEFT_STICK_LEFT, full)}));
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -8000);
    // Raw 8000 still counts as rest and 8001 does not, so the comparison is strict.
    EXPECT_EQ(frame(), (SDLControllerFrame{released(GK_LEFT_STICK_LEFT)}));

    // A sweep from full left to full right within one frame.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    frame();
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    // The new direction is reported before the old one is released, so a listener briefly has both
    // down.
    EXPECT_EQ(frame(), (SDLControllerFrame{pressed(GK_LEFT_STICK_RIGHT), held(GK_LEFT_STICK_RIGHT, 32767.0f / 24767.0f),
                              released(GK_LEFT_STICK_LEFT)}));
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
    frame();

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -20000);
    EXPECT_EQ(frame(), (SDLControllerFrame{pressed(GK_LEFT_STICK_UP), held(GK_LEFT_STICK_UP, 20000.0f / 24767.0f)}));
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
    frame();

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    EXPECT_EQ(frame(), (SDLControllerFrame{pressed(GK_RIGHT_TRIGGER), held(GK_RIGHT_TRIGGER, 32767.0f / 24767.0f)}));
    // SDL maps a trigger's raw -32768..32767 onto 0..32767.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    // Raw 7232 lies 40000 steps above the minimum, and halving the range gives about 20000, hence
    // the expected 20000 / 24767 = 0.808.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 2 * 20000 - 32768);
    EXPECT_EQ(frame(), (SDLControllerFrame{pressed(GK_LEFT_TRIGGER), held(GK_LEFT_TRIGGER, 20000.0f / 24767.0f),
                              released(GK_RIGHT_TRIGGER)}));
}

TEST_F(SDLControllerTest, LosingThePadReleasesItsKeysAndOpensTheNext)
{
    SDL_Joystick* first = attachPad();
    SDL_Joystick* second = attachPad();
    createManager();
    const int firstId = SDL_JoystickInstanceID(first);
    ASSERT_EQ(manager->getController()->getInstanceId(), firstId);

    // The second pad is not read while the first is open.
    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_B, 1);
    SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_X, 1);
    EXPECT_EQ(frame(), (SDLControllerFrame{pressed(GK_PAD_X), held(GK_PAD_X)}));

    SDL_JoystickClose(first);
    // Already closed above; left in the list, TearDown() would close it twice.
    joysticks.erase(joysticks.begin());
    ASSERT_EQ(SDL_JoystickDetachVirtual(0), 0) << SDL_GetError();
    // This frame only releases the lost pad's key. B has been down on the second pad all along,
    // but it is first reported in the next frame, where it comes out as a new press.
    EXPECT_EQ(frame(), (SDLControllerFrame{released(GK_PAD_X)}));
    ASSERT_TRUE(manager->hasController());
    EXPECT_EQ(manager->getController()->getInstanceId(), SDL_JoystickInstanceID(second));
    EXPECT_EQ(frame(), (SDLControllerFrame{pressed(GK_PAD_B), held(GK_PAD_B)}));
}

TEST_F(SDLControllerTest, PadPluggedInLaterIsOpened)
{
    createManager();
    EXPECT_FALSE(manager->hasController());
    SDL_Joystick* pad = attachPad();
    frame();
    ASSERT_TRUE(manager->hasController());
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, 1);
    EXPECT_EQ(frame(), (SDLControllerFrame{pressed(GK_PAD_Y), held(GK_PAD_Y)}));
}

TEST_F(SDLControllerTest, PlainJoystickAxesAndHat)
{
    SDL_Joystick* joystick = attachJoystick();
    createManager();
    ASSERT_TRUE(manager->hasController());
    if (manager->getController()->isGameController())
        GTEST_SKIP() << "SDL maps this virtual joystick as a game controller";

    SDL_JoystickSetVirtualAxis(joystick, 0, -20000);
    const float value = 20000.0f / 32767.0f;
    // Without a game controller mapping the axis is divided by 32767, giving 0.610 for 20000, and
    // goes straight to held with no pressed event.
    EXPECT_EQ(frame(), (SDLControllerFrame{held(GK_LEFT_STICK_LEFT, value)}));
    EXPECT_EQ(frame(), (SDLControllerFrame{held(GK_LEFT_STICK_LEFT, value)}));
    SDL_JoystickSetVirtualAxis(joystick, 0, 0);
    EXPECT_EQ(frame(), (SDLControllerFrame{released(GK_LEFT_STICK_LEFT)}));

    SDL_JoystickSetVirtualButton(joystick, 0, 1);
    EXPECT_EQ(frame(), (SDLControllerFrame{pressed(GK_PAD_A), held(GK_PAD_A)}));
    SDL_JoystickSetVirtualButton(joystick, 0, 0);
    EXPECT_EQ(frame(), (SDLControllerFrame{released(GK_PAD_A)}));
    SDL_JoystickSetVirtualButton(joystick, 9, 1);
    // Index 9 is the last of the ten buttons and has no key of its own, yet it is reported as
    // GK_UNKNOWN instead of being dropped.
    EXPECT_EQ(frame(), (SDLControllerFrame{pressed(GK_UNKNOWN), held(GK_UNKNOWN)}));
    SDL_JoystickSetVirtualButton(joystick, 9, 0);
    frame();

    // Up then right: right is pressed, up stays held.
    SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_UP);
    EXPECT_EQ(frame(), (SDLControllerFrame{pressed(GK_DPAD_UP), held(GK_DPAD_UP)}));
    SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_RIGHT);
    // The hat now reads right only, but up is not released until the hat is centred. Both keys are
    // therefore held, and both are released together below.
    EXPECT_EQ(frame(), (SDLControllerFrame{pressed(GK_DPAD_RIGHT), held(GK_DPAD_UP), held(GK_DPAD_RIGHT)}));
    SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_CENTERED);
    EXPECT_EQ(frame(), (SDLControllerFrame{released(GK_DPAD_UP), released(GK_DPAD_RIGHT)}));
}

TEST_F(SDLControllerTest, RumbleDrivesEachMotorAtFullStrength)
{
    Rumble rumble;
    attachPad(&rumble);
    createManager();
    // Motor 2 means both, 0 the low-frequency motor and 1 the high one. The strength 0.2 does not
    // scale the output: both speeds come out as 0xFFFF.
    manager->vibrate(2, 1.0f, 0.2f);
    frame();
    EXPECT_EQ(rumble.low, 0xFFFF);
    EXPECT_EQ(rumble.high, 0xFFFF);

    manager->stopVibration(1);
    // Stopping needs no frame() in between, and it leaves the other motor's speed as it was.
    EXPECT_EQ(rumble.low, 0xFFFF);
    EXPECT_EQ(rumble.high, 0);
    manager->stopVibration(0);
    EXPECT_EQ(rumble.low, 0);

    manager->vibrate(0, 1.0f, 0.5f);
    frame();
    EXPECT_EQ(rumble.low, 0xFFFF);
    EXPECT_EQ(rumble.high, 0);
}

TEST_F(SDLControllerTest, GameMappingsAreLoadedFromTheResources)
{
    createManager();
    // SDL's own database names this pad differently from our file.
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString("030000005e0400008e02000010010000"));
    ASSERT_NE(mapping, nullptr);
    // The commas make the name match a whole field of the mapping, not part of a longer name.
    EXPECT_NE(std::string(mapping).find(",Xbox 360 Controller,"), std::string::npos) << mapping;
    SDL_free(mapping);
}
} // namespace sdlcontrollertest
