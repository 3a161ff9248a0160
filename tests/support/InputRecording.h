#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Recorded key presses by frame, replayed through the keyboard manager as the device sends them:
// a press, a held event every frame while down, a release. The recording is plain text, one step
// a line, frames counted at a fixed frame time from the start of the replay:
//   <frame> down <key>                     the key goes down and stays down
//   <frame> up <key>                       it comes back up
//   <frame> tap <key>                      down for one frame
//   <frame> tap <key> every <n> until <f>  a tap every n frames up to frame f
//   <frame> wait <object> <sight> [within <n>]
//                                          the recording's clock stops at frame (keys down stay
//                                          down) until the player can see the named level object
//                                          so, for at most n frames (600 unless given); sights:
//                                            animation <name>  it shows that animation
//                                            near <metres>     it is that close to the hero or closer
//                                            far <metres>      it is further from the hero than that
//                                          Frames after it count on from where the clock stopped.
// Keys: Left, Right, Up, Down, Space, Enter, Escape, Shift, Tab, Ctrl, Z, X. '#' starts a comment.
class InputRecording final
{
public:
	/// False with the reason when a line cannot be read; the recording is then empty.
	bool parse(const std::string& text, std::string* error = nullptr);
	bool load(const std::string& path, std::string* error = nullptr);
	/// The recording of that file name under tests/levels/; empty when there is none.
	static std::string findUnderLevels(const std::string& fileName);

	/// Sends this frame's events, then moves to the next frame.
	void step();
	/// Lets every key still down come up, as when the player lets go of the keyboard.
	void releaseAll();
	int getFrame() const { return _frame; }
	/// The last frame that changes anything.
	int getLastFrame() const { return _lastFrame; }

	/// A wait of the recording: what must be seen before its clock goes on.
	struct Wait
	{
		int frame = 0;
		std::string object;
		/// "animation", "near" or "far".
		std::string sight;
		std::string animation;
		float metres = 0.0f;
		int within = 600;
		/// Frames the game ran while this wait held the clock.
		int waited = 0;
	};
	/// Says whether a wait's sight is on screen now. Without one, every wait runs out its time.
	void setWaitJudge(std::function<bool(const Wait&)> judge) { _judge = std::move(judge); }
	/// The waits whose time ran out before their sight came, as "frame N: <object> <sight>".
	const std::vector<std::string>& getMissedWaits() const { return _missedWaits; }

	/// The recording's name of a key code; empty for a key recordings cannot name.
	static std::string nameOf(int key);

private:
	struct Change
	{
		int key;
		bool down;
	};

	static int keyOf(const std::string& name);

	bool parseWait(int frame, std::istringstream& words, std::string* why);
	/// Whether the clock stays at this frame: a wait here whose sight has not come yet.
	bool holdsClock();

	std::map<int, std::vector<Change>> _changes;
	std::map<int, Wait> _waits;
	std::function<bool(const Wait&)> _judge;
	std::vector<std::string> _missedWaits;
	std::set<int> _held;
	int _frame = 0;
	int _lastFrame = 0;
};
