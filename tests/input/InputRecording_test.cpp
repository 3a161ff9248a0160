#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/state/GameSettings.h"
#include "input/ControlAction.h"
#include "input/ControllerKeyEvent.h"
#include "input/ControllerKeyEventListener.h"
#include "input/ControllersManager.h"
#include "input/GameKeyCode.h"
#include "support/FrameStepper.h"
#include "support/InputRecording.h"

namespace inputrecordingtest
{
// Every game key the keyboard and pad tables can produce, the mouse's aside.
std::set<int> inputRecordingGameKeys()
{
	std::set<int> keys;
	for (const auto& entry : cocosKeyToGameKey)
		keys.insert(entry.second);
	for (const auto& entry : sdlButtonToGameKey)
		keys.insert(entry.second);
	for (int key : {GK_LEFT_STICK_LEFT, GK_LEFT_STICK_RIGHT, GK_LEFT_STICK_UP, GK_LEFT_STICK_DOWN, GK_LEFT_TRIGGER,
	                GK_RIGHT_TRIGGER})
		keys.insert(key);
	keys.erase(GK_UNKNOWN);
	return keys;
}

struct BadLine
{
	std::string text;
	std::string error;
};

struct Seen
{
	int key;
	int state;
	bool operator==(const Seen& other) const { return key == other.key && state == other.state; }
};

std::ostream& operator<<(std::ostream& out, const Seen& seen)
{
	return out << "{key " << seen.key << " state " << seen.state << "}";
}

struct InputRecordingRecorder final : ControllerKeyEventListener
{
	bool onKeyEvent(ControllerKeyEvent* event) override
	{
		seen.push_back({event->getKeyCode(), event->getKeyState()});
		return false;
	}
	std::vector<Seen> seen;
};

// The recordings' way in, end to end without a level: the replay's events pumped by the frame,
// through the key tables and the device managers, to a listener of the controllers.
class InputRecordingThroughSDL : public ::testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		setenv("SDL_VIDEODRIVER", "dummy", 1);
		setenv("SDL_JOYSTICK_HIDAPI", "0", 1);
	}

	void SetUp() override
	{
		delete ControllersManager::getInstance();
		ControllersManager::init();
		ASSERT_NE(ControllersManager::getInstance(), nullptr);
		ControllersManager::getInstance()->addListener(&recorder);
	}

	void TearDown() override
	{
		InputRecording::letGoOfEverything();
		_frames.step(2);
		ControllersManager::getInstance()->removeListener(&recorder);
		delete ControllersManager::getInstance();
	}

	/// One frame of the recording; what the controllers' listeners heard in it.
	std::vector<Seen> frame(InputRecording& recording)
	{
		recorder.seen.clear();
		recording.step();
		_frames.step();
		return recorder.seen;
	}

	FrameStepper _frames;
	InputRecordingRecorder recorder;
};
} // namespace inputrecordingtest

namespace inputrecordingtest
{
TEST(InputRecordingNames, EveryKeyAndPadControlTheGameReadsHasANameThatParses)
{
	for (int key : inputRecordingGameKeys())
	{
		const std::string name = InputRecording::nameOf(key);
		ASSERT_FALSE(name.empty()) << "game key " << key << " has no name";
		InputRecording recording;
		std::string error;
		EXPECT_TRUE(recording.parse("0 down " + name + "\n9 up " + name + "\n3 tap " + name, &error))
		    << name << ": " << error;
		EXPECT_EQ(recording.getLastFrame(), 9) << name;
		EXPECT_EQ(recording.usesPad(), name.compare(0, 4, "Pad.") == 0) << name;
	}
	// Whatever either keyboard scheme or the pad binds to an action is among them.
	for (int scheme : {0, 1})
	{
		applyKeyboardScheme(scheme);
		for (const auto& keys : actionKeySets)
			for (GameKeyCode key : keys)
				if (key != GK_MOUSE_WHEEL && key != GK_MOUSE_OTHER)
				{
					EXPECT_FALSE(InputRecording::nameOf(key).empty()) << "scheme " << scheme << " key " << key;
				}
	}
	GameSettings::getInstance()->applyKeyboardScheme();
	// The mouse's buttons are named and parse as keys do, without the pad; the wheel is not.
	for (int key : {GK_MOUSE_LEFT, GK_MOUSE_RIGHT, GK_MOUSE_MIDDLE})
	{
		const std::string name = InputRecording::nameOf(key);
		ASSERT_EQ(name.compare(0, 6, "Mouse."), 0) << "game key " << key << " is named " << name;
		InputRecording recording;
		EXPECT_TRUE(recording.parse("0 mouse 20 30\n2 tap " + name)) << name;
		EXPECT_EQ(recording.getLastFrame(), 3) << name;
		EXPECT_FALSE(recording.usesPad()) << name;
	}
	EXPECT_EQ(InputRecording::nameOf(GK_MOUSE_WHEEL), "");
	EXPECT_EQ(InputRecording::nameOf(GK_UNKNOWN), "");
}

TEST(InputRecordingNames, AxesTakeTheirRangeAndTheRightStickToo)
{
	InputRecording recording;
	std::string error;
	EXPECT_TRUE(recording.parse("0 axis Pad.LeftX -1.0\n1 axis Pad.LeftY 0.25\n2 axis Pad.RightX 1\n"
	                            "3 axis Pad.RightY -0.5\n4 axis Pad.LeftTrigger 0\n12 axis Pad.RightTrigger 1.0\n",
	                            &error))
	    << error;
	EXPECT_EQ(recording.getLastFrame(), 12);
	EXPECT_TRUE(recording.usesPad());
	EXPECT_TRUE(recording.parse("0 down Right\n5 tap Space every 10 until 40 # on", &error)) << error;
	EXPECT_FALSE(recording.usesPad());
	EXPECT_EQ(recording.getLastFrame(), 36);
}

TEST(InputRecordingNames, ALineThatCannotBeReadFailsWithItsReason)
{
	const std::vector<BadLine> lines = {
	    {"0 down B", "line 1: unknown key B"},
	    {"# the start\n5 down Left\n7 down Pad.Z", "line 3: unknown key Pad.Z"},
	    {"0 down right", "line 1: unknown key right"},
	    {"0 down LeftX", "line 1: unknown key LeftX"},
	    {"0 axis Pad.A 1", "line 1: unknown axis Pad.A"},
	    {"0 axis Pad.LeftX", "line 1: expected '<frame> axis <axis> <value>'"},
	    {"0 axis Pad.LeftX 1.5", "line 1: value 1.500000 of Pad.LeftX is outside -1..1"},
	    {"0 axis Pad.LeftTrigger -0.2", "line 1: value -0.200000 of Pad.LeftTrigger is outside 0..1"},
	    {"0 press Space", "line 1: unknown step press"},
	    {"0 down", "line 1: expected '<frame> down|up|tap <key>', '<frame> axis <axis> <value>' or '<frame> mouse "
	               "<x> <y>'"},
	    {"-3 down Space", "line 1: expected '<frame> down|up|tap <key>', '<frame> axis <axis> <value>' or '<frame> "
	                      "mouse <x> <y>'"},
	    {"0 mouse 10", "line 1: expected '<frame> mouse <x> <y>', window pixels from the top left"},
	    {"0 mouse -1 5", "line 1: expected '<frame> mouse <x> <y>', window pixels from the top left"},
	    {"0 tap Mouse.Wheel", "line 1: unknown key Mouse.Wheel"},
	    {"soon down Space", "line 1: no frame"},
	    {"0 tap Space every 0 until 9", "line 1: expected 'tap <key> every <n> until <frame>'"},
	    {"0 tap Space twice", "line 1: expected 'tap <key> every <n> until <frame>'"},
	};
	for (const BadLine& line : lines)
	{
		InputRecording recording;
		std::string error;
		EXPECT_FALSE(recording.parse(line.text, &error)) << line.text;
		EXPECT_EQ(error, line.error) << line.text;
		EXPECT_EQ(recording.getLastFrame(), 0) << line.text;
	}
}

// Each key's name, sent as SDL events, comes through the engine's key mapping as the game key it
// names, pressed and held the frame it goes down and released the frame it comes up.
TEST_F(InputRecordingThroughSDL, EveryKeyArrivesAsTheGameKeyItNames)
{
	_frames.runScene();
	for (const auto& entry : cocosKeyToGameKey)
	{
		const std::string name = InputRecording::nameOf(entry.second);
		InputRecording recording;
		ASSERT_TRUE(recording.parse("0 tap " + name));
		EXPECT_EQ(frame(recording), (std::vector<Seen>{{entry.second, KEY_STATE_PRESSED}, {entry.second, KEY_STATE_HELD}}))
		    << name;
		EXPECT_EQ(frame(recording), (std::vector<Seen>{{entry.second, KEY_STATE_RELEASED}})) << name;
	}
}

// A key stays held, frame after frame, for as long as the recording keeps it down, though SDL's
// own keyboard state knows nothing of software's keys; a second key joins it and leaves first.
TEST_F(InputRecordingThroughSDL, AKeyDownIsHeldUntilItComesUp)
{
	_frames.runScene();
	InputRecording recording;
	ASSERT_TRUE(recording.parse("0 down Right\n2 down Space\n3 up Space\n5 up Right"));
	EXPECT_EQ(frame(recording), (std::vector<Seen>{{GK_RIGHT_ARROW, KEY_STATE_PRESSED}, {GK_RIGHT_ARROW, KEY_STATE_HELD}}));
	EXPECT_EQ(frame(recording), (std::vector<Seen>{{GK_RIGHT_ARROW, KEY_STATE_HELD}}));
	const std::vector<Seen> both = frame(recording);
	EXPECT_EQ(both.size(), 3u);
	EXPECT_EQ(both.front(), (Seen{GK_SPACE, KEY_STATE_PRESSED}));
	EXPECT_EQ(frame(recording), (std::vector<Seen>{{GK_SPACE, KEY_STATE_RELEASED}, {GK_RIGHT_ARROW, KEY_STATE_HELD}}));
	EXPECT_EQ(frame(recording), (std::vector<Seen>{{GK_RIGHT_ARROW, KEY_STATE_HELD}}));
	EXPECT_EQ(frame(recording), (std::vector<Seen>{{GK_RIGHT_ARROW, KEY_STATE_RELEASED}}));
	EXPECT_TRUE(frame(recording).empty());
}

// The pad's buttons and pushes come from the virtual game controller through SDL and the game's
// pad reading as the game keys their names say.
TEST_F(InputRecordingThroughSDL, EveryPadControlArrivesAsTheGameKeyItNames)
{
	_frames.runScene();
	for (int key : inputRecordingGameKeys())
	{
		const std::string name = InputRecording::nameOf(key);
		if (name.compare(0, 4, "Pad.") != 0)
			continue;
		InputRecording recording;
		ASSERT_TRUE(recording.parse("0 tap " + name));
		const std::vector<Seen> down = frame(recording);
		ASSERT_FALSE(down.empty()) << name << " did not arrive";
		EXPECT_EQ(down.front(), (Seen{key, KEY_STATE_PRESSED})) << name;
		EXPECT_EQ(frame(recording), (std::vector<Seen>{{key, KEY_STATE_RELEASED}})) << name;
	}
}

// An axis line sets the stick part-way: past the game's threshold it reads as the direction.
TEST_F(InputRecordingThroughSDL, AnAxisMovesTheStickItNames)
{
	_frames.runScene();
	InputRecording recording;
	ASSERT_TRUE(recording.parse("0 axis Pad.LeftX -0.1\n1 axis Pad.LeftX -0.6\n3 axis Pad.LeftX 0\n"
	                            "4 axis Pad.LeftTrigger 1\n5 axis Pad.LeftTrigger 0"));
	EXPECT_TRUE(frame(recording).empty()) << "inside the dead zone";
	EXPECT_EQ(frame(recording),
	          (std::vector<Seen>{{GK_LEFT_STICK_LEFT, KEY_STATE_PRESSED}, {GK_LEFT_STICK_LEFT, KEY_STATE_HELD}}));
	EXPECT_EQ(frame(recording), (std::vector<Seen>{{GK_LEFT_STICK_LEFT, KEY_STATE_HELD}}));
	EXPECT_EQ(frame(recording), (std::vector<Seen>{{GK_LEFT_STICK_LEFT, KEY_STATE_RELEASED}}));
	EXPECT_EQ(frame(recording),
	          (std::vector<Seen>{{GK_LEFT_TRIGGER, KEY_STATE_PRESSED}, {GK_LEFT_TRIGGER, KEY_STATE_HELD}}));
	EXPECT_EQ(frame(recording), (std::vector<Seen>{{GK_LEFT_TRIGGER, KEY_STATE_RELEASED}}));
}

// Letting go of everything lifts what a recording that is gone left down.
TEST_F(InputRecordingThroughSDL, LettingGoLiftsWhatARecordingLeftDown)
{
	_frames.runScene();
	{
		InputRecording recording;
		ASSERT_TRUE(recording.parse("0 down Left\n0 down Pad.B"));
		frame(recording);
	}
	recorder.seen.clear();
	_frames.step();
	EXPECT_EQ(recorder.seen.size(), 2u) << "both still held";
	recorder.seen.clear();
	InputRecording::letGoOfEverything();
	_frames.step();
	const std::vector<Seen> up = recorder.seen;
	EXPECT_NE(std::find(up.begin(), up.end(), Seen{GK_LEFT_ARROW, KEY_STATE_RELEASED}), up.end());
	EXPECT_NE(std::find(up.begin(), up.end(), Seen{GK_PAD_B, KEY_STATE_RELEASED}), up.end());
	recorder.seen.clear();
	_frames.step();
	EXPECT_TRUE(recorder.seen.empty());
}
} // namespace inputrecordingtest
