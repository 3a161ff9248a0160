/*
 * Checks SteamControllerManager against FakeSteamInput. A test sets actions by name on the fake
 * and calls frame(), which runs one manager update and returns the events the recorder received;
 * the test pumps no event queue, so an update works from the fake's current state. The table
 * steamActionKeys is shared by the tests in the process, so it must be back at its defaults when a
 * test ends. One further test covers the local client, which reports no controllers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "input/ControllerKeyEvent.h"
#include "input/ControllerKeyEventListener.h"
#include "input/SteamControlleeHelper.h"
#include "input/SteamControllerManager.h"
#include "platform/steam/SteamInputLocal.h"
#include "support/FakeSteamInput.h"

namespace steaminputtest
{
struct SteamInputSeen
{
    int type;
    int key;
    int state;
    float value;
    bool operator==(const SteamInputSeen& other) const
    {
        return type == other.type && key == other.key && state == other.state &&
               std::abs(value - other.value) < 1e-4f;
    }
};

std::ostream& operator<<(std::ostream& out, const SteamInputSeen& seen)
{
    return out << "{type " << seen.type << " key " << seen.key << " state " << seen.state << " value " << seen.value
               << "}";
}

struct SteamInputRecorder final : ControllerKeyEventListener
{
    bool onKeyEvent(ControllerKeyEvent* event) override
    {
        seen.push_back({event->getControllerType(), event->getKeyCode(), event->getKeyState(), event->getValue()});
        return false;
    }
    std::vector<SteamInputSeen> seen;
};

class SteamInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The controller is present before the manager is created, so the first frame() of a test
        // already reads its actions.
        fake.setControllers({42});
        manager = SteamControllerManager::create();
        ASSERT_NE(manager, nullptr);
        manager->addListener(&recorder);
    }

    std::vector<SteamInputSeen> frame()
    {
        recorder.seen.clear();
        manager->update(1.0f / 60.0f);
        return recorder.seen;
    }

    // Declared before manager, so it is built first and destroyed after it, and the manager does
    // not outlive the fake it reads.
    FakeSteamInput fake;
    std::unique_ptr<SteamControllerManager> manager;
    SteamInputRecorder recorder;
};

TEST_F(SteamInputTest, DigitalActionPressedHeldReleased)
{
    EXPECT_EQ(steamActionKeys, defaultSteamActionKeys);
    fake.setDigital("jump", true);
    // The 2 is the controller type that the manager puts in its events.
    EXPECT_EQ(frame(), (std::vector<SteamInputSeen>{{2, GK_PAD_A, KEY_STATE_PRESSED, 1.0f}, {2, GK_PAD_A, KEY_STATE_HELD, 1.0f}}));
    EXPECT_EQ(frame(), (std::vector<SteamInputSeen>{{2, GK_PAD_A, KEY_STATE_HELD, 1.0f}}));
    fake.setDigital("jump", false);
    EXPECT_EQ(frame(), (std::vector<SteamInputSeen>{{2, GK_PAD_A, KEY_STATE_RELEASED, 1.0f}}));
    EXPECT_TRUE(frame().empty());
    EXPECT_EQ(fake.getActiveActionSet(), fake.handleOf("InGameControls"));
}

TEST_F(SteamInputTest, MoveActionHasNoPressedEdge)
{
    fake.setAnalog("Move", 0.5f, 0.0f);
    EXPECT_EQ(frame(), (std::vector<SteamInputSeen>{{2, GK_LEFT_STICK_RIGHT, KEY_STATE_HELD, 0.5f}}));
    EXPECT_EQ(frame(), (std::vector<SteamInputSeen>{{2, GK_LEFT_STICK_RIGHT, KEY_STATE_HELD, 0.5f}}));
    fake.setAnalog("Move", -0.3f, 0.0f);
    // The sign chooses the key and the value is the magnitude, so -0.3 is left held at 0.3. Left
    // is listed before right whether it is held or released.
    EXPECT_EQ(frame(), (std::vector<SteamInputSeen>{{2, GK_LEFT_STICK_LEFT, KEY_STATE_HELD, 0.3f},
                                          {2, GK_LEFT_STICK_RIGHT, KEY_STATE_RELEASED, 1.0f}}));
    fake.setAnalog("Move", 0.0f, 0.8f);
    // Positive y is up here, the reverse of a raw SDL stick axis.
    EXPECT_EQ(frame(), (std::vector<SteamInputSeen>{{2, GK_LEFT_STICK_LEFT, KEY_STATE_RELEASED, 1.0f},
                                          {2, GK_LEFT_STICK_UP, KEY_STATE_HELD, 0.8f}}));
    fake.setAnalog("Move", 0.0f, -0.8f);
    EXPECT_EQ(frame(), (std::vector<SteamInputSeen>{{2, GK_LEFT_STICK_DOWN, KEY_STATE_HELD, 0.8f},
                                          {2, GK_LEFT_STICK_UP, KEY_STATE_RELEASED, 1.0f}}));
}

TEST_F(SteamInputTest, TriggersReadTheirActions)
{
    fake.setAnalog("walk", 0.4f, 0.0f);
    fake.setAnalog("attack_strong", 0.9f, 0.0f);
    EXPECT_EQ(frame(), (std::vector<SteamInputSeen>{{2, GK_LEFT_TRIGGER, KEY_STATE_HELD, 0.4f},
                                          {2, GK_RIGHT_TRIGGER, KEY_STATE_HELD, 0.9f}}));
    fake.setAnalog("walk", 0.0f, 0.0f);
    EXPECT_EQ(frame(), (std::vector<SteamInputSeen>{{2, GK_LEFT_TRIGGER, KEY_STATE_RELEASED, 1.0f},
                                          {2, GK_RIGHT_TRIGGER, KEY_STATE_HELD, 0.9f}}));
}

TEST_F(SteamInputTest, DisconnectStopsPollingAndSetUpIsRetried)
{
    fake.setDigital("use", true);
    frame();
    fake.setControllers({});
    const int initsBefore = fake.getInitCount();
    // The vanished controller gives no released event for the key that was held. Each frame
    // without a controller runs the set-up once more, so two frames add two inits.
    EXPECT_TRUE(frame().empty());
    EXPECT_TRUE(frame().empty());
    EXPECT_EQ(fake.getInitCount(), initsBefore + 2);
    EXPECT_EQ(manager->getControllee()->getControllerHandle(), 0u);
}

TEST(SteamInputLocalTest, LocalClientReportsNoControllers)
{
    steam::SteamInputLocal local;
    EXPECT_TRUE(local.Init());
    steam::InputHandle handles[steam::kMaxInputControllers] = {};
    EXPECT_EQ(local.GetConnectedControllers(handles), 0);
    EXPECT_NE(local.GetDigitalActionHandle("jump"), 0u);
    // A handle exists for the action name, but its data is inactive since no controller backs it.
    EXPECT_FALSE(local.GetDigitalActionData(1, local.GetDigitalActionHandle("jump")).active);
    EXPECT_NE(steam::SteamInput::getCurrent(), nullptr);
}

TEST_F(SteamInputTest, ResetRestoresTheDefaultActionTable)
{
    // With no key in the table a pressed action is silent. After the reset the button, still down,
    // counts as a new press and gives pressed plus held, hence two events. The reset also restores
    // the table for the tests that follow.
    steamActionKeys.erase(STEAM_ACTION_JUMP);
    steamActionKeys[STEAM_ACTION_USE] = GK_PAD_B;
    fake.setDigital("jump", true);
    EXPECT_TRUE(frame().empty());
    manager->getControllee()->resetActionSet();
    EXPECT_EQ(steamActionKeys, defaultSteamActionKeys);
    EXPECT_EQ(frame().size(), 2u);
}
} // namespace steaminputtest
