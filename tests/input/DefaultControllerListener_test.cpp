/*
 * Drives a DefaultControllerListener with hand-made key events and checks the exact list of player
 * commands each fixed step yields. Events go in through onKeyEvent, fixedUpdate turns what they
 * left behind into commands, and the player's state logs those as pairs of id and number. Taking
 * the log empties it, so an expectation covers only what came since the last take. Controller type
 * and keyboard scheme are global settings, so the fixture sets them before each test and again
 * after it.
 */
#include "app/state/GameSettings.h"
#include "input/ControlAction.h"
#include "input/ControllerKeyEvent.h"
#include "level/controls/DefaultControllerListener.h"
#include "input/MouseKeyEvent.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/SimplePlayerStateCommand.h"
#include "player/states/CustomStateController.h"
#include "app/state/ObjectState.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace defaultcontrollerlistenertest
{
/// A player whose state writes down every command it gets, with a float or int argument.
struct CommandLog
{
	Player player;
	// Command id and argument; 0 also stands for a missing argument or one the log does not read.
	std::vector<std::pair<int, float>> commands;

	CommandLog()
	{
		auto* state = new CustomStateController();
		// The callback holds this, so a CommandLog must stay where it was built: a copy's state
		// would still write to the first one.
		state->onCommand = [this](PlayerStateCommand* command) {
			// The cast is unchecked and holds only while every command sent here is a
			// SimplePlayerStateCommand.
			auto* simple = static_cast<SimplePlayerStateCommand*>(command);
			float value = 0.0f;
			const int id = command->getId();
			// The argument is an untyped pointer, so the id alone decides how to read it: a float
			// for moving and looking, an int for the inventory range. A new command with another
			// type must not fall inside that range.
			if (simple->getArgument() && (id == PlayerCommandId::MoveLeft || id == PlayerCommandId::MoveRight ||
			                               id == PlayerCommandId::LookUp || id == PlayerCommandId::LookDown))
				value = *static_cast<float*>(simple->getArgument());
			else if (simple->getArgument() && id >= PlayerCommandId::ChooseInventoryItem &&
			         id <= PlayerCommandId::HighlightInventoryItem)
				value = static_cast<float>(*static_cast<int*>(simple->getArgument()));
			commands.emplace_back(id, value);
		};
		player.setState(state);
	}

	std::vector<std::pair<int, float>> take()
	{
		std::vector<std::pair<int, float>> taken;
		taken.swap(commands);
		return taken;
	}
};

using Commands = std::vector<std::pair<int, float>>;

struct ListenerFixture : ::testing::Test
{
	// Declared before the listener, so it is destroyed after it and the player outlives the
	// pointer given in SetUp.
	CommandLog log;
	DefaultControllerListener listener{nullptr};

	void SetUp() override
	{
		setKeyboardControlScheme(0);
		GameSettings::getInstance()->setControllerType(CONTROLLER_TYPE_KEYBOARD);
		listener.setPlayer(&log.player);
	}
	void TearDown() override
	{
		GameSettings::getInstance()->setControllerType(CONTROLLER_TYPE_KEYBOARD);
		setKeyboardControlScheme(1);
	}
	void key(int type, GameKeyCode code, int state, float value = 1.0f)
	{
		ControllerKeyEvent event(type, code, state, value);
		EXPECT_FALSE(listener.onKeyEvent(&event)) << "the listener never consumes an event";
	}
	// Tests repeat this before most steps, as a device manager reports a key again on every frame
	// it stays down.
	void hold(GameKeyCode code, float value = 1.0f, int type = CONTROLLER_TYPE_KEYBOARD)
	{
		key(type, code, KEY_STATE_HELD, value);
	}
	void release(GameKeyCode code, int type = CONTROLLER_TYPE_KEYBOARD) { key(type, code, KEY_STATE_RELEASED); }
	Commands step()
	{
		listener.fixedUpdate(1.0f / 60.0f);
		return log.take();
	}
};

TEST_F(ListenerFixture, KeyboardMovesRunOrWalkWithShift)
{
	hold(GK_D);
	EXPECT_EQ(step(), (Commands{{PlayerCommandId::MoveRight, 1.0f}}));
	hold(GK_D);
	EXPECT_EQ(step(), (Commands{{PlayerCommandId::MoveRight, 1.0f}})) << "sent on every step while held";
	hold(GK_D);
	hold(GK_LEFT_SHIFT);
	// The shift arrived after the direction and still halves it, so the amount is settled in
	// fixedUpdate and not when the key event comes in.
	EXPECT_EQ(step(), (Commands{{PlayerCommandId::MoveRight, 0.5f}}));
	release(GK_D);
	release(GK_LEFT_SHIFT);
	EXPECT_EQ(step(), (Commands{{PlayerCommandId::StopMoveRight, 0.0f}}));
	EXPECT_EQ(step(), Commands{});
}

TEST_F(ListenerFixture, JumpFiresOncePerPressEvenForATapWithinAFrame)
{
	key(CONTROLLER_TYPE_KEYBOARD, GK_SPACE, KEY_STATE_PRESSED);
	hold(GK_SPACE);
	EXPECT_EQ(step(), (Commands{{PlayerCommandId::Jump, 0.0f}}));
	for (int i = 0; i < 3; ++i)
	{
		hold(GK_SPACE);
		EXPECT_EQ(step(), Commands{}) << "holding jumps once";
	}
	release(GK_SPACE);
	EXPECT_EQ(step(), (Commands{{PlayerCommandId::StopJump, 0.0f}}));

	// Pressed and let go between two frames: still one jump, then its release.
	key(CONTROLLER_TYPE_KEYBOARD, GK_SPACE, KEY_STATE_PRESSED);
	// The press has to survive a release that comes before any step, and the stop waits for the
	// following step.
	release(GK_SPACE);
	EXPECT_EQ(step(), (Commands{{PlayerCommandId::Jump, 0.0f}}));
	EXPECT_EQ(step(), (Commands{{PlayerCommandId::StopJump, 0.0f}}));
	key(CONTROLLER_TYPE_KEYBOARD, GK_SPACE, KEY_STATE_PRESSED);
	release(GK_SPACE);
	EXPECT_EQ(step(), (Commands{{PlayerCommandId::Jump, 0.0f}})) << "the next tap jumps again";
}

TEST_F(ListenerFixture, PadStickWalksOrRunsAndKeepsItsLargestValue)
{
	GameSettings::getInstance()->setControllerType(CONTROLLER_TYPE_SDL);
	hold(GK_LEFT_STICK_LEFT, 0.4f, CONTROLLER_TYPE_SDL);
	EXPECT_EQ(step(), (Commands{{PlayerCommandId::MoveLeft, 0.5f}}));
	hold(GK_LEFT_STICK_LEFT, 0.9f, CONTROLLER_TYPE_SDL);
	EXPECT_EQ(step(), (Commands{{PlayerCommandId::MoveLeft, 1.0f}}));
	// The largest push is kept: 0.3 after 0.9 still runs at 1, though 0.4 at the start only walked
	// at 0.5.
	hold(GK_LEFT_STICK_LEFT, 0.3f, CONTROLLER_TYPE_SDL);
	EXPECT_EQ(step(), (Commands{{PlayerCommandId::MoveLeft, 1.0f}})) << "until the stick is back in the centre";
	// The event still says held; the tiny value alone makes it count as let go.
	hold(GK_LEFT_STICK_LEFT, 0.01f, CONTROLLER_TYPE_SDL);
	EXPECT_EQ(step(), (Commands{{PlayerCommandId::StopMoveLeft, 0.0f}}));
	key(CONTROLLER_TYPE_SDL, GK_PAD_A, KEY_STATE_PRESSED);
	hold(GK_PAD_A, 1.0f, CONTROLLER_TYPE_SDL);
	EXPECT_EQ(step(), (Commands{{PlayerCommandId::Jump, 0.0f}}));
}

TEST_F(ListenerFixture, SteamStickThresholds)
{
	GameSettings::getInstance()->setControllerType(CONTROLLER_TYPE_STEAM);
	struct Case
	{
		float value;
		Commands expected;
	};
	const Case cases[] = {
		{0.6f, Commands{}},                                  // below the Steam threshold: not held
		{0.8f, Commands{{PlayerCommandId::MoveRight, 0.5f}}},
		{0.85f, Commands{{PlayerCommandId::MoveRight, 1.0f}}}, // exactly at the mark counts as full
	};
	for (const Case& c : cases)
	{
		hold(GK_LEFT_STICK_RIGHT, c.value, CONTROLLER_TYPE_STEAM);
		EXPECT_EQ(step(), c.expected) << c.value;
		// Let go and step once more, so that neither the kept largest value nor the pending stop
		// leaks into the next case.
		release(GK_LEFT_STICK_RIGHT, CONTROLLER_TYPE_STEAM);
		step();
	}
	// Up or down pushed far ends the step at the first held horizontal action.
	hold(GK_LEFT_STICK_RIGHT, 0.9f, CONTROLLER_TYPE_STEAM);
	hold(GK_LEFT_STICK_UP, 0.9f, CONTROLLER_TYPE_STEAM);
	EXPECT_EQ(step(), Commands{});
}

TEST_F(ListenerFixture, LookNeedsMoreThanTheSidewaysPush)
{
	hold(GK_W);
	EXPECT_EQ(step(), (Commands{{PlayerCommandId::LookUp, 1.0f}}));
	hold(GK_W);
	hold(GK_D);
	// Both pushes are 1 and up has to be the greater one, so the tie goes to the move. No
	// StopLookUp is sent yet, since W is still down.
	EXPECT_EQ(step(), (Commands{{PlayerCommandId::MoveRight, 1.0f}}));
	release(GK_W);
	hold(GK_D);
	EXPECT_EQ(step(), (Commands{{PlayerCommandId::MoveRight, 1.0f}, {PlayerCommandId::StopLookUp, 0.0f}}));
}

TEST_F(ListenerFixture, MousePickAndWheel)
{
	// Captured by reference, and the listener outlives this local: inventoryOpen must not be
	// called after the test body.
	bool open = false;
	listener.inventoryOpen = [&open]() { return open; };
	// The pointer stands at 500 when the inventory opens, and the later choice is measured from
	// there: 470 is 30 to the left, which picks 1.
	MouseKeyEvent move(GK_UNKNOWN, KEY_STATE_HELD, 1.0f, 500.0f, 300.0f);
	listener.onKeyEvent(&move);
	hold(GK_TAB);
	EXPECT_EQ(step(), (Commands{{PlayerCommandId::OpenInventory, 0.0f}}));
	open = true;

	// A scroll carries amounts, not a place: it is no pointer move.
	MouseKeyEvent wheel(GK_MOUSE_WHEEL, KEY_STATE_HELD, 1.0f, 0.0f, 3.0f);
	listener.onKeyEvent(&wheel);
	hold(GK_TAB);
	EXPECT_EQ(step(), (Commands{{PlayerCommandId::OpenInventory, 0.0f}}));

	MouseKeyEvent left(GK_UNKNOWN, KEY_STATE_HELD, 1.0f, 470.0f, 300.0f);
	listener.onKeyEvent(&left);
	hold(GK_TAB);
	EXPECT_EQ(step(), (Commands{{PlayerCommandId::OpenInventory, 0.0f}, {PlayerCommandId::PointInventoryItem, 1.0f}}));
	release(GK_TAB);
	EXPECT_EQ(step(), (Commands{{PlayerCommandId::CloseInventory, 0.0f}}));

	struct Case
	{
		float x, base;
		int choice;
	};
	// With base 500, no move or 100 to the right picks 2, 30 to the left picks 1 and 100 to the
	// left picks 0. The last row has not moved either, but at 50 of 960 it picks 0, so the place
	// in the window counts as well as the distance.
	const Case cases[] = {{40.0f, 500.0f, 0}, {930.0f, 500.0f, 2}, {470.0f, 500.0f, 1}, {400.0f, 500.0f, 0},
	                      {500.0f, 500.0f, 2}, {600.0f, 500.0f, 2}, {50.0f, 50.0f, 0}};
	for (const Case& c : cases)
		EXPECT_EQ(DefaultControllerListener::pickChoice(c.x, c.base, 960.0f), c.choice) << c.x << " from " << c.base;
}

TEST_F(ListenerFixture, ModeIsSavedAndAnOffModeOnlyFollowsTheKeys)
{
	listener.mode = 0;
	// The caller owns the saved state.
	std::unique_ptr<ObjectState> saved(listener.save());
	ASSERT_NE(saved, nullptr);
	EXPECT_EQ(saved->getState()["Mode"].asInt(), 0);
	hold(GK_D);
	EXPECT_EQ(step(), Commands{});
	listener.mode = 1;
	ASSERT_TRUE(listener.load(saved.get()));
	EXPECT_EQ(listener.mode, 0);
	listener.mode = 1;
	// No new key event is sent here: the hold received under mode 0 was remembered without giving
	// a command.
	EXPECT_EQ(step(), (Commands{{PlayerCommandId::MoveRight, 1.0f}})) << "a key held meanwhile acts at once";
	EXPECT_EQ(listener.getStateKey(), "DefaultControllerListener");
}
} // namespace defaultcontrollerlistenertest
