#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Recorded keys and pad moves by frame, replayed as a person's keyboard and pad send them: key
// presses and releases go into SDL's event queue as key-down and key-up events (no repeats), and
// pad buttons and axes are set on a virtual SDL game controller (support/RecordedPad) that the
// recording plugs in at its first step when it uses the pad. The engine pumps SDL's queue at the
// start of the next frame, headless too, so what a frame's step sends is seen in that frame, and
// it reaches the game only through the key tables, the keyboard's held-key check and the pad's
// reading: a key with no action does nothing, and a key stays held until it comes up. A key down
// is marked held by software (CocosKeyboardHelper::setKeyHeldBySoftware), as SDL's own keyboard
// state only holds what a window system reported.
//
// The recording is plain text, one step a line, frames counted at a fixed frame time from the
// start of the replay; '#' starts a comment:
//   <frame> down <input>                     the key or button goes down and stays down
//   <frame> up <input>                       it comes back up
//   <frame> tap <input>                      down for one frame
//   <frame> tap <input> every <n> until <f>  a tap every n frames up to frame f
//   <frame> axis <axis> <value>              a pad axis moves to value and stays there
//   <frame> mouse <x> <y>                    the pointer moves there, in window pixels from the top
//                                            left (headless, the design's points with y down)
//   <frame> wait <object> <sight> [within <n>]
//                                          the recording's clock stops at frame (keys down stay
//                                          down) until the player can see the named level object
//                                          so, for at most n frames (600 unless given); sights:
//                                            animation <name>  it shows that animation
//                                            near <metres>     it is that close to the hero or closer
//                                            far <metres>      it is further from the hero than that
//                                            reach             the hero stands where his Action
//                                                              reaches it (a lever, a telescope)
//                                          Frames after it count on from where the clock stopped.
//                                          <object> may list several names, comma-separated and
//                                          without spaces (LarvaSmall1,LarvaSmall2), for a sight
//                                          that the draws may give to any of them: the first of
//                                          them to show the animation or come near will do, and
//                                          far asks that all of them be so far.
//   <frame> wait <object> <sight> [goto <f>] or <object> <sight> [goto <f>] ... [within <n>]
//                                          the first of several sights to come: the clock stops
//                                          until one of them shows (the one listed first when
//                                          several show at once), then goes on from the goto's
//                                          frame of the one that came, or from here without one;
//                                          the keys of the frame it goes on from go in at once.
//   <frame> goto <f>                       after this frame's keys, the clock goes on from frame f
//                                          (back to a wait, after the keys that answered another
//                                          sight). A recording jumps at most 100 times; a jump
//                                          past that is refused and named as a missed wait.
//   <frame> end                            after this frame's keys, the clock goes on past the
//                                          last frame, as at a recording's end: the frames after
//                                          it are reached only by a goto.
// Keys, every key of the game's keyboard table: the letters A C D E F H J K Q R S U V W X Y Z,
// the digits 0 to 9, F1 to F8, F11, F12, Left, Right, Up, Down, Space, Enter, Escape, Tab,
// Shift, RShift, Ctrl, RCtrl, Alt, RAlt, Minus, PageUp, PageDown, Home, End, Backspace, Delete.
// Pad buttons: Pad.A, Pad.B, Pad.X, Pad.Y, Pad.Back, Pad.Guide, Pad.Start, Pad.LeftStick,
// Pad.RightStick (the sticks' clicks), Pad.LeftShoulder, Pad.RightShoulder, Pad.DpadUp,
// Pad.DpadDown, Pad.DpadLeft, Pad.DpadRight; pushed all the way, as buttons: Pad.LeftStickLeft,
// Pad.LeftStickRight, Pad.LeftStickUp, Pad.LeftStickDown, Pad.LeftTrigger, Pad.RightTrigger
// (up lets the stick or trigger back to rest).
// Axes: Pad.LeftX, Pad.LeftY, Pad.RightX, Pad.RightY from -1 to 1 (left and up negative),
// Pad.LeftTrigger, Pad.RightTrigger from 0 (at rest) to 1.
// Mouse buttons, sent where the pointer stands: Mouse.Left, Mouse.Right, Mouse.Middle.
class InputRecording final
{
public:
	/// False with the reason when a line cannot be read; the recording is then empty.
	bool parse(const std::string& text, std::string* error = nullptr);
	bool load(const std::string& path, std::string* error = nullptr);
	/// The recording of that file name under tests/levels/; empty when there is none.
	static std::string findUnderLevels(const std::string& fileName);

	/// Sends this frame's events, then moves to the next frame. What this recording put down
	/// stays down when it goes, until it or the next level's start lets it up.
	void step();
	/// Lets every key and button this recording holds come up and its axes back to rest, as when
	/// the player lets go of the keyboard and pad.
	void releaseAll();
	int getFrame() const { return _frame; }
	/// The last frame that changes anything.
	int getLastFrame() const { return _lastFrame; }
	/// Whether the recording moves the pad.
	bool usesPad() const { return _usesPad; }

	/// A wait of the recording: what must be seen before its clock goes on.
	struct Wait
	{
		int frame = 0;
		/// The object as the recording names it; the judge is asked of one name at a time.
		std::string object;
		/// The names it lists (one, or several separated by commas).
		std::vector<std::string> objects;
		/// "animation", "near", "far" or "reach".
		std::string sight;
		std::string animation;
		float metres = 0.0f;
		int within = 600;
		/// Where the clock goes on when this sight comes first: the frame, or -1 for the wait's own.
		int goTo = -1;
	};
	/// Says whether a wait's sight is on screen now. Without one, every wait runs out its time.
	void setWaitJudge(std::function<bool(const Wait&)> judge) { _judge = std::move(judge); }
	/// The waits whose time ran out before their sight came, as "frame N: <object> <sight>"
	/// (sights of one wait joined by " or "), and the jumps refused past the last one allowed.
	const std::vector<std::string>& getMissedWaits() const { return _missedWaits; }
	/// The most jumps a recording takes; a loop that runs on past them is cut.
	static constexpr int kMaxJumps = 100;

	/// The recording's name of a game key code (a key, a pad button, a stick direction, a trigger
	/// or a mouse button); empty for a key recordings cannot name (the wheel).
	static std::string nameOf(int key);
	/// Every key any recording left down comes up and the pad is unplugged: the hands off the
	/// keyboard and pad before another level.
	static void letGoOfEverything();

private:
	enum class Move
	{
		Down,
		Up,
		Axis,
		Pointer,
	};

	struct Change
	{
		Move move;
		int input; ///< Index into the input names, the SDL axis for Move::Axis, x for Move::Pointer.
		int value; ///< The raw axis value for Move::Axis, y for Move::Pointer.
	};

	void press(int input);
	void release(int input);

	/// The sights a wait line waits for, the first listed first, and the frames it has held.
	struct WaitLine
	{
		std::vector<Wait> sights;
		int waited = 0;
	};

	bool parseWait(int frame, std::istringstream& words, std::string* why);
	bool parseSight(Wait& wait, std::istringstream& words, std::string* why) const;
	/// Whether the clock stays at this frame: a wait here none of whose sights has come yet. When
	/// one with a goto comes, the clock moves to its frame.
	bool holdsClock();
	/// Whether the judge sees the wait's sight, asked of each object it names.
	bool sees(const Wait& wait) const;
	/// Moves the clock to `to` from `from`; false, with the jump named as missed, past kMaxJumps.
	bool jump(int from, int to);

	std::map<int, std::vector<Change>> _changes;
	std::map<int, WaitLine> _waits;
	/// Where the clock goes on after a frame's keys: a goto's frame, or kEnd past the last frame.
	std::map<int, int> _jumps;
	static constexpr int kEnd = -1;
	int _jumpsTaken = 0;
	std::function<bool(const Wait&)> _judge;
	std::vector<std::string> _missedWaits;
	std::set<int> _held;
	std::set<int> _movedAxes;
	int _frame = 0;
	int _lastFrame = 0;
	bool _usesPad = false;
};
