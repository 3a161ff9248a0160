#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// Recorded key presses by frame, replayed through the keyboard manager as the device sends them:
// a press, a held event every frame while down, a release. The recording is plain text, one step
// a line, frames counted at a fixed frame time from the start of the replay:
//   <frame> down <key>                     the key goes down and stays down
//   <frame> up <key>                       it comes back up
//   <frame> tap <key>                      down for one frame
//   <frame> tap <key> every <n> until <f>  a tap every n frames up to frame f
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

	/// The recording's name of a key code; empty for a key recordings cannot name.
	static std::string nameOf(int key);

private:
	struct Change
	{
		int key;
		bool down;
	};

	static int keyOf(const std::string& name);

	std::map<int, std::vector<Change>> _changes;
	std::set<int> _held;
	int _frame = 0;
	int _lastFrame = 0;
};
