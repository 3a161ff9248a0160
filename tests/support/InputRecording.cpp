/*
 * Turns a text script into per-frame changes, waits and jumps, then plays it one frame per step(),
 * so load() or parse() comes first. A fixed table names each input, and changes, held inputs and
 * the shared key set refer to a control by its index there. step() settles the frame's wait, sends
 * the frame's changes, then moves the clock on or along a jump. Keys and mouse buttons become SDL
 * events, while pad controls are set on RecordedPad. What one recording holds is in _held; the
 * keys down and the pointer are also kept for the whole process, so letGoOfEverything() can clear
 * up after recordings that are gone.
 */
#include "support/InputRecording.h"

#include "app/services/Logger.h"
#include "input/CocosKeyboardHelper.h"
#include "input/GameKeyCode.h"
#include "support/RecordedPad.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
// The kind picks the way an input travels: press() and release() send Key and Mouse as events and
// set PadButton and PadPush on the pad.
enum class InputRecordingKind
{
	Key,        ///< a keyboard key, sent as SDL key events
	PadButton,  ///< a game-controller button
	PadPush,    ///< a stick direction or trigger pushed all the way
	Mouse,      ///< a mouse button, sent as SDL mouse button events where the pointer is
};

// One row of the input table. Fields that do not belong to the row's kind hold fillers (0, or -1
// for a key's pad), so check kind before reading them.
struct InputRecordingInput
{
	std::string name;
	// The game's own code for the control; nameOf() searches by it, while replay goes by the
	// device codes below.
	int gameKey;
	InputRecordingKind kind;
	int sdlKey;   ///< Key: the SDL key code
	int scancode; ///< Key: the SDL scancode (SDL cannot look it up without its video)
	int pad;      ///< PadButton: the SDL button; PadPush: the SDL axis; Mouse: the SDL mouse button
	int sign;     ///< PadPush: the direction pushed
};

// The ends of a signed 16-bit SDL axis; the low side reaches one step further than the high side,
// which is why parse() scales the two halves of a stick differently.
constexpr int kInputRecordingAxisMin = -32768;
constexpr int kInputRecordingAxisMax = 32767;

// Triggers need telling apart because their whole travel runs from the low end of the axis to the
// high end, while a stick has its rest in the middle.
bool inputRecordingIsTrigger(int axis)
{
	return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
}

// A trigger rests at -32768, not at 0: on this raw scale 0 is a trigger pulled halfway.
int inputRecordingRest(int axis)
{
	return inputRecordingIsTrigger(axis) ? kInputRecordingAxisMin : 0;
}

// Every key of the game's keyboard table and every pad control the game reads, by name.
const std::vector<InputRecordingInput>& inputRecordingInputs()
{
	// Built once, on first use, and not changed afterwards, so an index stored in a change or in a
	// held set stays good for the life of the process.
	static const std::vector<InputRecordingInput> inputs = [] {
		std::vector<InputRecordingInput> list;
		auto key = [&list](const std::string& name, GameKeyCode gameKey, SDL_Keycode sdlKey, SDL_Scancode scancode) {
			list.push_back({name, gameKey, InputRecordingKind::Key, static_cast<int>(sdlKey),
			                static_cast<int>(scancode), -1, 0});
		};
		const std::pair<char, GameKeyCode> letters[] = {
		    {'A', GK_A}, {'C', GK_C}, {'D', GK_D}, {'E', GK_E}, {'F', GK_F}, {'H', GK_H},
		    {'J', GK_J}, {'K', GK_K}, {'Q', GK_Q}, {'R', GK_R}, {'S', GK_S}, {'U', GK_U},
		    {'V', GK_V}, {'W', GK_W}, {'X', GK_X}, {'Y', GK_Y}, {'Z', GK_Z},
		};
		// SDL's letter codes and scancodes both run in alphabetical order, so the distance from
		// 'A' serves for both: 'C' is 2 on, giving SDLK_c and SDL_SCANCODE_C. The names are
		// capitals although SDL's key codes are the small letters.
		for (const auto& letter : letters)
			key(std::string(1, letter.first), letter.second, static_cast<SDL_Keycode>(SDLK_a + (letter.first - 'A')),
			    static_cast<SDL_Scancode>(SDL_SCANCODE_A + (letter.first - 'A')));
		const GameKeyCode digits[] = {GK_0, GK_1, GK_2, GK_3, GK_4, GK_5, GK_6, GK_7, GK_8, GK_9};
		// Key codes run 0 to 9, but scancodes follow the keyboard row, 1 to 9 and then 0. So 0 is
		// given its own scancode and digit 3 becomes SDL_SCANCODE_1 + 2.
		for (int digit = 0; digit <= 9; ++digit)
			key(std::to_string(digit), digits[digit], static_cast<SDL_Keycode>(SDLK_0 + digit),
			    digit == 0 ? SDL_SCANCODE_0 : static_cast<SDL_Scancode>(SDL_SCANCODE_1 + digit - 1));
		const std::pair<int, GameKeyCode> functionKeys[] = {
		    {1, GK_F1}, {2, GK_F2}, {3, GK_F3}, {4, GK_F4}, {5, GK_F5}, {6, GK_F6},
		    {7, GK_F7}, {8, GK_F8}, {11, GK_F11}, {12, GK_F12},
		};
		// The number itself gives the offset, so the gap in the list does no harm: F11 is F1 + 10
		// in both codes. F9 and F10 have no row, and a script that names them is refused as an
		// unknown key.
		for (const auto& function : functionKeys)
			key("F" + std::to_string(function.first), function.second,
			    static_cast<SDL_Keycode>(SDLK_F1 + function.first - 1),
			    static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + function.first - 1));
		key("Left", GK_LEFT_ARROW, SDLK_LEFT, SDL_SCANCODE_LEFT);
		key("Right", GK_RIGHT_ARROW, SDLK_RIGHT, SDL_SCANCODE_RIGHT);
		key("Up", GK_UP_ARROW, SDLK_UP, SDL_SCANCODE_UP);
		key("Down", GK_DOWN_ARROW, SDLK_DOWN, SDL_SCANCODE_DOWN);
		key("Space", GK_SPACE, SDLK_SPACE, SDL_SCANCODE_SPACE);
		key("Enter", GK_ENTER, SDLK_RETURN, SDL_SCANCODE_RETURN);
		key("Escape", GK_ESCAPE, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
		key("Tab", GK_TAB, SDLK_TAB, SDL_SCANCODE_TAB);
		key("Shift", GK_LEFT_SHIFT, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT);
		key("RShift", GK_RIGHT_SHIFT, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT);
		key("Ctrl", GK_LEFT_CTRL, SDLK_LCTRL, SDL_SCANCODE_LCTRL);
		key("RCtrl", GK_RIGHT_CTRL, SDLK_RCTRL, SDL_SCANCODE_RCTRL);
		key("Alt", GK_LEFT_ALT, SDLK_LALT, SDL_SCANCODE_LALT);
		key("RAlt", GK_RIGHT_ALT, SDLK_RALT, SDL_SCANCODE_RALT);
		key("Minus", GK_MINUS, SDLK_MINUS, SDL_SCANCODE_MINUS);
		key("PageUp", GK_PAGE_UP, SDLK_PAGEUP, SDL_SCANCODE_PAGEUP);
		key("PageDown", GK_PAGE_DOWN, SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN);
		key("Home", GK_HOME, SDLK_HOME, SDL_SCANCODE_HOME);
		key("End", GK_END, SDLK_END, SDL_SCANCODE_END);
		key("Backspace", GK_BACKSPACE, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
		key("Delete", GK_DELETE, SDLK_DELETE, SDL_SCANCODE_DELETE);

		const std::pair<const char*, SDL_GameControllerButton> buttons[] = {
		    {"A", SDL_CONTROLLER_BUTTON_A},
		    {"B", SDL_CONTROLLER_BUTTON_B},
		    {"X", SDL_CONTROLLER_BUTTON_X},
		    {"Y", SDL_CONTROLLER_BUTTON_Y},
		    {"Back", SDL_CONTROLLER_BUTTON_BACK},
		    {"Guide", SDL_CONTROLLER_BUTTON_GUIDE},
		    {"Start", SDL_CONTROLLER_BUTTON_START},
		    {"LeftStick", SDL_CONTROLLER_BUTTON_LEFTSTICK},
		    {"RightStick", SDL_CONTROLLER_BUTTON_RIGHTSTICK},
		    {"LeftShoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
		    {"RightShoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
		    {"DpadUp", SDL_CONTROLLER_BUTTON_DPAD_UP},
		    {"DpadDown", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
		    {"DpadLeft", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
		    {"DpadRight", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
		};
		// The game key comes from the game's own pad table, so a name cannot claim another key.
		for (const auto& button : buttons)
			list.push_back({std::string("Pad.") + button.first, lookupGameKey(sdlButtonToGameKey, button.second),
			                InputRecordingKind::PadButton, 0, 0, static_cast<int>(button.second), 0});
		const std::tuple<const char*, GameKeyCode, SDL_GameControllerAxis, int> pushes[] = {
		    {"LeftStickLeft", GK_LEFT_STICK_LEFT, SDL_CONTROLLER_AXIS_LEFTX, -1},
		    {"LeftStickRight", GK_LEFT_STICK_RIGHT, SDL_CONTROLLER_AXIS_LEFTX, 1},
		    {"LeftStickUp", GK_LEFT_STICK_UP, SDL_CONTROLLER_AXIS_LEFTY, -1},
		    {"LeftStickDown", GK_LEFT_STICK_DOWN, SDL_CONTROLLER_AXIS_LEFTY, 1},
		    {"LeftTrigger", GK_LEFT_TRIGGER, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1},
		    {"RightTrigger", GK_RIGHT_TRIGGER, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1},
		};
		// Several rows share one axis and differ only in sign: LeftStickLeft and LeftStickRight
		// both drive LEFTX. release() has to allow for that.
		for (const auto& push : pushes)
			list.push_back({std::string("Pad.") + std::get<0>(push), std::get<1>(push), InputRecordingKind::PadPush, 0,
			                0, static_cast<int>(std::get<2>(push)), std::get<3>(push)});
		const std::tuple<const char*, GameKeyCode, int> mouseButtons[] = {
		    {"Left", GK_MOUSE_LEFT, SDL_BUTTON_LEFT},
		    {"Right", GK_MOUSE_RIGHT, SDL_BUTTON_RIGHT},
		    {"Middle", GK_MOUSE_MIDDLE, SDL_BUTTON_MIDDLE},
		};
		for (const auto& button : mouseButtons)
			list.push_back({std::string("Mouse.") + std::get<0>(button), std::get<1>(button), InputRecordingKind::Mouse,
			                0, 0, std::get<2>(button), 0});
		return list;
	}();
	return inputs;
}

// The names an axis step takes, kept apart from the input table because they carry a value.
// Pad.LeftTrigger and Pad.RightTrigger are in both: "down" pulls the trigger fully, "axis" sets it
// anywhere in its range.
const std::map<std::string, int>& inputRecordingAxes()
{
	static const std::map<std::string, int> axes = {
	    {"Pad.LeftX", SDL_CONTROLLER_AXIS_LEFTX},
	    {"Pad.LeftY", SDL_CONTROLLER_AXIS_LEFTY},
	    {"Pad.RightX", SDL_CONTROLLER_AXIS_RIGHTX},
	    {"Pad.RightY", SDL_CONTROLLER_AXIS_RIGHTY},
	    {"Pad.LeftTrigger", SDL_CONTROLLER_AXIS_TRIGGERLEFT},
	    {"Pad.RightTrigger", SDL_CONTROLLER_AXIS_TRIGGERRIGHT},
	};
	return axes;
}

// Gives the table index of a name, matched exactly and with its case, or -1 for an unknown name.
// Check for -1 before using it as an index, as parse() does.
int inputRecordingInputOf(const std::string& name)
{
	const std::vector<InputRecordingInput>& inputs = inputRecordingInputs();
	for (size_t index = 0; index < inputs.size(); ++index)
		if (inputs[index].name == name)
			return static_cast<int>(index);
	return -1;
}

// The keys some recording has put down and not let up, for letting go of everything.
std::set<int>& inputRecordingKeysDown()
{
	static std::set<int> keys;
	return keys;
}

// An event into SDL's queue, as a device sends it; what cannot go in is logged as an error.
void inputRecordingPush(SDL_Event& event, const std::string& what)
{
	// The queue is SDL's events subsystem: held for the process, as the game's device managers
	// start and stop theirs with each test.
	static const bool queueStarted = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
	// The subsystem is started once, at the first event sent; if that failed, this error is logged
	// again for each event after it.
	if (!queueStarted)
		Logger::getInstance()->log(std::string("InputRecording: error: SDL's event queue does not start: ") +
		                           SDL_GetError());
	// SDL copies the event into its queue, so callers may pass one from their stack. A negative
	// result is a failure; 0 means an event filter dropped it, and that is not logged.
	if (SDL_PushEvent(&event) < 0)
		Logger::getInstance()->log("InputRecording: error: " + what + " did not go into SDL's queue: " + SDL_GetError());
}

// Where the recorded pointer stands, in window pixels from the top left, and the mouse buttons it
// holds down (SDL's button mask): the mouse is one for the process, as the keyboard is.
struct InputRecordingPointer
{
	int x = 0;
	int y = 0;
	Uint32 held = 0;
};

// Shared by all recordings, so the pointer and its held buttons carry over from one recording to
// the next. It starts at the top left with nothing held.
InputRecordingPointer& inputRecordingPointer()
{
	static InputRecordingPointer pointer;
	return pointer;
}

// A mouse button going down or up where the pointer stands.
void inputRecordingSendMouseButton(const InputRecordingInput& button, bool down)
{
	InputRecordingPointer& pointer = inputRecordingPointer();
	// The mask gives each button one bit: left is 1, middle 2, right 4, so left and right together
	// are 5. Pointer moves report this mask, which lets the game see a drag.
	if (down)
		pointer.held |= SDL_BUTTON(button.pad);
	else
		pointer.held &= ~SDL_BUTTON(button.pad);
	SDL_Event event;
	// Clears the fields not set below, which would otherwise go into the queue as stack garbage.
	SDL_zero(event);
	event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
	event.button.button = static_cast<Uint8>(button.pad);
	event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
	event.button.clicks = 1;
	event.button.x = pointer.x;
	event.button.y = pointer.y;
	inputRecordingPush(event, "the mouse button " + button.name);
}

// The pointer moved to (x, y), with the buttons it holds.
void inputRecordingSendPointer(int x, int y)
{
	InputRecordingPointer& pointer = inputRecordingPointer();
	SDL_Event event;
	SDL_zero(event);
	event.type = SDL_MOUSEMOTION;
	event.motion.state = pointer.held;
	event.motion.x = x;
	event.motion.y = y;
	// The relative move must be worked out before the stored position changes: from (100, 50) to
	// (130, 40) it is 30 and -10. Storing the new position first would make it 0 and 0.
	event.motion.xrel = x - pointer.x;
	event.motion.yrel = y - pointer.y;
	pointer.x = x;
	pointer.y = y;
	inputRecordingPush(event, "a pointer move");
}

// A key event as the keyboard sends it, into SDL's queue; the held mark stands for the key's
// state, which SDL keeps only for what a window system reports. A mouse button goes the mouse's way.
void inputRecordingSendKey(const InputRecordingInput& key, bool down)
{
	if (key.kind == InputRecordingKind::Mouse)
	{
		inputRecordingSendMouseButton(key, down);
	}
	else
	{
		// Marked before the event is queued, so code that asks for the held state while handling
		// the event already finds it right.
		CocosKeyboardHelper::setKeyHeldBySoftware(key.sdlKey, down);
		SDL_Event event;
		SDL_zero(event);
		event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
		event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
		event.key.repeat = 0;
		event.key.keysym.sym = key.sdlKey;
		event.key.keysym.scancode = static_cast<SDL_Scancode>(key.scancode);
		inputRecordingPush(event, "the key " + key.name);
	}
	// The shared set stores table indexes, looked up again by name, so the input passed in must be
	// a row of the table. Mouse buttons are noted here as well as keys.
	if (down)
		inputRecordingKeysDown().insert(inputRecordingInputOf(key.name));
	else
		inputRecordingKeysDown().erase(inputRecordingInputOf(key.name));
}

// The raw value of a full push. press() sets it and release() compares against it, so both must
// take it from here. Triggers have sign 1 and go to 32767.
int inputRecordingPushed(const InputRecordingInput& push)
{
	return push.sign < 0 ? kInputRecordingAxisMin : kInputRecordingAxisMax;
}
} // namespace

// Gives the first row with that code, so the order of the table decides if two rows share one.
// GK_UNKNOWN is refused outright, so a row whose control has no game key is not returned for it.
std::string InputRecording::nameOf(int key)
{
	for (const InputRecordingInput& input : inputRecordingInputs())
		if (input.gameKey == key && key != GK_UNKNOWN)
			return input.name;
	return std::string();
}

bool InputRecording::parse(const std::string& text, std::string* error)
{
	// Drops what an earlier parse left, so that two scripts are not mixed.
	_changes.clear();
	_waits.clear();
	_jumps.clear();
	_missedWaits.clear();
	_jumpsTaken = 0;
	_lastFrame = 0;
	_usesPad = false;
	std::istringstream lines(text);
	std::string line;
	int number = 0;
	// Empties the half-built recording as well as naming the line, counted from 1, so a failed
	// parse leaves no steps to replay. It returns false so that each check can return it directly.
	auto fail = [&](const std::string& why) {
		if (error)
			*error = "line " + std::to_string(number) + ": " + why;
		_changes.clear();
		_waits.clear();
		_jumps.clear();
		_lastFrame = 0;
		_usesPad = false;
		return false;
	};
	while (std::getline(lines, line))
	{
		++number;
		// Without a '#', find() gives npos and substr() keeps the whole line.
		line = line.substr(0, line.find('#'));
		std::istringstream words(line);
		int frame = 0;
		std::string action, keyName;
		if (!(words >> frame))
		{
			// Blank lines and lines with only a comment are skipped but still counted, so errors
			// name the right line. The '\r' lets files with Windows line ends through.
			if (line.find_first_not_of(" \t\r") == std::string::npos)
				continue;
			return fail("no frame");
		}
		// Waits go to their own parser before the common words are read, since their length
		// varies. A negative frame falls through to the check further down, which refuses it.
		if (frame >= 0 && line.find(" wait ") != std::string::npos)
		{
			std::string why;
			words >> action;
			if (action != "wait" || !parseWait(frame, words, &why))
				return fail(why.empty() ? "expected '<frame> wait <object> <sight>'" : why);
			_lastFrame = std::max(_lastFrame, frame);
			continue;
		}
		// This test also reads the action word for the steps below. Only after "end" does it try
		// for another word, so keyName is normally still empty when the next check reads it.
		if (frame >= 0 && words >> action && action == "end" && !(words >> keyName))
		{
			// A frame has one way onward, so goto and end share this map and emplace() refuses the
			// second.
			if (!_jumps.emplace(frame, kEnd).second)
				return fail("a second goto or end at frame " + std::to_string(frame));
			_lastFrame = std::max(_lastFrame, frame);
			continue;
		}
		if (action.empty() || (keyName.empty() && !(words >> keyName)) || frame < 0)
			return fail("expected '<frame> down|up|tap <key>', '<frame> axis <axis> <value>' or '<frame> mouse <x> <y>'");
		if (action == "goto")
		{
			int to = -1;
			// The target was already taken from the line as keyName, so it is read from there and
			// not from words; the x of a mouse step is handled the same way.
			std::istringstream target(keyName);
			if (!(target >> to) || to < 0)
				return fail("expected '<frame> goto <frame>'");
			if (!_jumps.emplace(frame, to).second)
				return fail("a second goto or end at frame " + std::to_string(frame));
			_lastFrame = std::max(_lastFrame, frame);
			continue;
		}
		if (action == "mouse")
		{
			int x = 0, y = 0;
			std::istringstream coordinates(keyName);
			if (!(coordinates >> x) || !(words >> y) || x < 0 || y < 0)
				return fail("expected '<frame> mouse <x> <y>', window pixels from the top left");
			_changes[frame].push_back({Move::Pointer, x, y});
			_lastFrame = std::max(_lastFrame, frame);
			continue;
		}
		if (action == "axis")
		{
			auto axis = inputRecordingAxes().find(keyName);
			if (axis == inputRecordingAxes().end())
				return fail("unknown axis " + keyName);
			double value = 0.0;
			if (!(words >> value))
				return fail("expected '<frame> axis <axis> <value>'");
			const bool trigger = inputRecordingIsTrigger(axis->second);
			// Checked before scaling, so the raw result stays within -32768 to 32767.
			if (!std::isfinite(value) || value > 1.0 || value < (trigger ? 0.0 : -1.0))
				return fail("value " + std::to_string(value) + " of " + keyName + " is outside " +
				            (trigger ? "0..1" : "-1..1"));
			// A trigger's 0..1 is spread over the full range: 0 gives -32768, 0.5 gives 0 and 1
			// gives 32767. A stick keeps 0 in the middle and scales each side to its own end: -1
			// gives -32768, 0.5 gives 16384 and 1 gives 32767.
			const int raw = trigger ? static_cast<int>(std::lround(value * 65535.0)) + kInputRecordingAxisMin
			                        : static_cast<int>(std::lround(value * (value < 0.0 ? 32768.0 : 32767.0)));
			_changes[frame].push_back({Move::Axis, axis->second, raw});
			_lastFrame = std::max(_lastFrame, frame);
			_usesPad = true;
			continue;
		}
		const int key = inputRecordingInputOf(keyName);
		if (key < 0)
			return fail("unknown key " + keyName);
		// Any pad button or push makes step() plug the pad in at frame 0; keys and mouse buttons
		// alone do not.
		if (inputRecordingInputs()[key].kind != InputRecordingKind::Key &&
		    inputRecordingInputs()[key].kind != InputRecordingKind::Mouse)
			_usesPad = true;
		if (action == "down" || action == "up")
		{
			// Changes of one frame are replayed in the order of the script's lines.
			_changes[frame].push_back({action == "down" ? Move::Down : Move::Up, key, 0});
			_lastFrame = std::max(_lastFrame, frame);
			continue;
		}
		if (action != "tap")
			return fail("unknown step " + action);
		int every = 0, until = frame;
		std::string word;
		if (words >> word)
		{
			std::string untilWord;
			if (word != "every" || !(words >> every) || !(words >> untilWord) || untilWord != "until" ||
			    !(words >> until) || every <= 0)
				return fail("expected 'tap <key> every <n> until <frame>'");
		}
		// "10 tap Space every 5 until 20" goes down at 10, 15 and 20 and up at 11, 16 and 21, so
		// the last frame is 21. With every 1, a frame gets the up of the tap before it ahead of
		// its own down, so the key does come up between taps. A plain tap leaves after one pass.
		for (int at = frame; at <= until; at += every > 0 ? every : 1)
		{
			_changes[at].push_back({Move::Down, key, 0});
			_changes[at + 1].push_back({Move::Up, key, 0});
			_lastFrame = std::max(_lastFrame, at + 1);
			if (every <= 0)
				break;
		}
	}
	return true;
}

// Reads sights joined by "or", each with its own goto, then one limit for them all. In "50 wait
// Door reach goto 80 or Bat near 3 within 200" the first sight leads to frame 80, the second goes
// on from frame 50, and both get 200. If why stays empty, parse() gives its general message.
bool InputRecording::parseWait(int frame, std::istringstream& words, std::string* why)
{
	WaitLine line;
	std::string word;
	do
	{
		Wait wait;
		wait.frame = frame;
		if (!parseSight(wait, words, why))
			return false;
		word.clear();
		if (words >> word && word == "goto")
		{
			if (!(words >> wait.goTo) || wait.goTo < 0)
			{
				*why = "expected 'goto <frame>' after the sight";
				return false;
			}
			word.clear();
			words >> word;
		}
		line.sights.push_back(wait);
	} while (word == "or");
	int within = line.sights.front().within;
	std::string rest;
	// The loop has already read the word that ended it. It must be absent or "within" with a
	// positive count and nothing after it; otherwise the line is refused.
	if (!word.empty() && (word != "within" || !(words >> within) || within <= 0 || words >> rest))
	{
		*why = "expected 'goto <frame>', 'or <object> <sight>' or 'within <frames>' after the sight";
		return false;
	}
	// Each sight carries the limit, so holdsClock() can take it from the first one.
	for (Wait& wait : line.sights)
		wait.within = within;
	if (_waits.count(frame))
	{
		*why = "a second wait at frame " + std::to_string(frame);
		return false;
	}
	_waits[frame] = line;
	return true;
}

// Reads one object list and its sight, and leaves the words after them to parseWait().
bool InputRecording::parseSight(Wait& wait, std::istringstream& words, std::string* why) const
{
	if (!(words >> wait.object >> wait.sight))
		return false;
	std::istringstream names(wait.object);
	for (std::string name; std::getline(names, name, ',');)
		wait.objects.push_back(name);
	// Splitting finds the empty name in "A,,B" or ",A", but getline() yields none after a last
	// comma, so "A," needs the check of its own.
	if (wait.object.back() == ',' ||
	    std::find(wait.objects.begin(), wait.objects.end(), std::string()) != wait.objects.end())
	{
		*why = "an empty name in " + wait.object;
		return false;
	}
	if (wait.sight == "animation")
		return static_cast<bool>(words >> wait.animation);
	if (wait.sight == "near" || wait.sight == "far")
	{
		if (!(words >> wait.metres) || wait.metres < 0.0f)
		{
			*why = "expected '" + wait.sight + " <metres>'";
			return false;
		}
		return true;
	}
	if (wait.sight != "reach")
	{
		*why = "unknown sight " + wait.sight + " (animation, near, far or reach)";
		return false;
	}
	return true;
}

// Sights are asked before the time is checked, so one that comes on the last call still counts.
// When this returns false, _frame may have changed; step() compares it to learn of a jump.
bool InputRecording::holdsClock()
{
	auto found = _waits.find(_frame);
	if (found == _waits.end())
		return false;
	WaitLine& line = found->second;
	// The clock leaves the wait whichever way: a jump back to it waits afresh.
	for (const Wait& wait : line.sights)
		if (sees(wait))
		{
			// If jump() refuses, _frame stays here and the wait simply ends, so this frame's keys
			// go in.
			line.waited = 0;
			if (wait.goTo >= 0)
				jump(_frame, wait.goTo);
			return false;
		}
	// The count goes up only when the clock is held: with within 2, two calls hold and the third
	// gives up if no sight has come.
	if (line.waited >= line.sights.front().within)
	{
		// Metres print with six decimals, so a missed wait reads like "frame 50: Door reach or Bat
		// near 3.000000".
		std::string named;
		for (const Wait& wait : line.sights)
			named += (named.empty() ? "" : " or ") + wait.object + " " + wait.sight +
			         (wait.sight == "animation" ? " " + wait.animation
			          : wait.sight == "reach"   ? std::string()
			                                    : " " + std::to_string(wait.metres));
		_missedWaits.push_back("frame " + std::to_string(line.sights.front().frame) + ": " + named);
		// Its time is out: the clock goes on from here.
		line.waited = 0;
		return false;
	}
	++line.waited;
	return true;
}

bool InputRecording::jump(int from, int to)
{
	if (_jumpsTaken >= kMaxJumps)
	{
		// The count passes the limit on the first refusal, so the 101st jump is named and later
		// ones are refused without a further entry.
		if (_jumpsTaken++ == kMaxJumps)
			_missedWaits.push_back("frame " + std::to_string(from) + ": goto " + std::to_string(to) + " past " +
			                       std::to_string(kMaxJumps) + " jumps");
		return false;
	}
	++_jumpsTaken;
	_frame = to;
	return true;
}

bool InputRecording::sees(const Wait& wait) const
{
	if (!_judge)
		return false;
	// Near or an animation: any of them will do. Far: each of them must be.
	const bool each = wait.sight == "far";
	// The first answer that settles it ends the loop. For "near" on A,B one true is enough, and
	// without any the result is false; for "far" one false is enough to fail, and the result is
	// true only when both are far.
	for (const std::string& name : wait.objects)
	{
		// The judge gets a copy with a single name in it, so it does not have to split lists.
		Wait one = wait;
		one.object = name;
		one.objects = {name};
		if (_judge(one) != each)
			return !each;
	}
	return each;
}

bool InputRecording::load(const std::string& path, std::string* error)
{
	std::ifstream file(path);
	if (!file)
	{
		// parse() has not run here, so whatever was loaded before stays as it was.
		if (error)
			*error = "cannot read " + path;
		return false;
	}
	std::stringstream text;
	text << file.rdbuf();
	return parse(text.str(), error);
}

// Takes a table index. A second "down" of an input already held sends nothing, so no repeated
// key-down reaches the game.
void InputRecording::press(int input)
{
	if (!_held.insert(input).second)
		return;
	const InputRecordingInput& what = inputRecordingInputs()[input];
	if (what.kind == InputRecordingKind::Key || what.kind == InputRecordingKind::Mouse)
		inputRecordingSendKey(what, true);
	else if (RecordedPad* pad = RecordedPad::plug())
	{
		if (what.kind == InputRecordingKind::PadButton)
			pad->setButton(what.pad, true);
		else
			pad->setAxis(what.pad, inputRecordingPushed(what));
	}
}

void InputRecording::release(int input)
{
	// An "up" for something this recording does not hold sends nothing, so it cannot let go of
	// another recording's key.
	if (_held.erase(input) == 0)
		return;
	const InputRecordingInput& what = inputRecordingInputs()[input];
	if (what.kind == InputRecordingKind::Key || what.kind == InputRecordingKind::Mouse)
	{
		inputRecordingSendKey(what, false);
		return;
	}
	// Asks first whether the pad is in, so that letting go does not plug one in.
	RecordedPad* pad = RecordedPad::isPlugged() ? RecordedPad::plug() : nullptr;
	if (!pad)
		return;
	if (what.kind == InputRecordingKind::PadButton)
		pad->setButton(what.pad, false);
	// A stick comes back from its push only if nothing moved it elsewhere since.
	else if (pad->getAxis(what.pad) == inputRecordingPushed(what))
		pad->setAxis(what.pad, inputRecordingRest(what.pad));
}

void InputRecording::step()
{
	// The pad is in from the start, as a player's pad is before the level: the game finds it as the
	// first frame's events are pumped.
	if (_frame == 0 && _usesPad)
		RecordedPad::plug();
	// While a wait holds the clock the keys down stay held: the keyboard keeps them so by itself.
	// A sight that sends the clock elsewhere lands there in this step: that frame's wait is asked
	// and its keys go in (a few hops at most, should sights send the clock round in a ring).
	for (int hop = 0; hop < 4; ++hop)
	{
		const int at = _frame;
		if (holdsClock())
			return;
		// An unchanged frame means no jump was taken, so this frame's changes can go in.
		if (_frame == at)
			break;
	}
	auto changes = _changes.find(_frame);
	if (changes != _changes.end())
		for (const Change& change : changes->second)
		{
			if (change.move == Move::Down)
				press(change.input);
			else if (change.move == Move::Up)
				release(change.input);
			else if (change.move == Move::Pointer)
				inputRecordingSendPointer(change.input, change.value);
			else if (RecordedPad* pad = RecordedPad::plug())
			{
				pad->setAxis(change.input, change.value);
				// Remembered for releaseAll(), as an axis step has no matching "up" and is not in
				// _held.
				_movedAxes.insert(change.input);
			}
		}
	auto next = _jumps.find(_frame);
	// "end" moves one past the last frame, 121 when that is 120, and does not count as a jump. A
	// goto that is refused falls to the plain step forward, so the clock cannot stick on this
	// frame.
	if (next != _jumps.end() && next->second == kEnd)
		_frame = _lastFrame + 1;
	else if (next == _jumps.end() || !jump(_frame, next->second))
		++_frame;
}

void InputRecording::releaseAll()
{
	// Works on a copy because release() erases from _held, which would break a loop over the set
	// itself.
	const std::set<int> held = _held;
	for (int input : held)
		release(input);
	// Done after the releases, since release() leaves alone a stick that an axis step has moved
	// off its full push.
	if (RecordedPad::isPlugged())
		for (int axis : _movedAxes)
			RecordedPad::plug()->setAxis(axis, inputRecordingRest(axis));
	_movedAxes.clear();
}

void InputRecording::letGoOfEverything()
{
	// A copy again, as sending the key up erases it from the shared set. That set has only keys
	// and mouse buttons; whatever the pad holds goes with unplugging it.
	const std::set<int> down = inputRecordingKeysDown();
	for (int input : down)
		inputRecordingSendKey(inputRecordingInputs()[input], false);
	inputRecordingKeysDown().clear();
	RecordedPad::unplug();
}

std::string InputRecording::findUnderLevels(const std::string& fileName)
{
	// With the error code, a missing folder gives an empty walk and so an empty result, not an
	// exception.
	std::error_code error;
	for (const auto& entry :
	     std::filesystem::recursive_directory_iterator(std::string(QM_RECORDINGS_DIR) + "/levels", error))
		if (entry.is_regular_file() && entry.path().filename() == fileName)
			return entry.path().string();
	return std::string();
}
