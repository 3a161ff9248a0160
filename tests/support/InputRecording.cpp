#include "support/InputRecording.h"

#include "input/ControllerKeyEvent.h"
#include "input/ControllersManager.h"
#include "input/GameKeyCode.h"
#include "input/KeyboardManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
void send(int key, int state)
{
	ControllersManager* controllers = ControllersManager::getInstance();
	KeyboardManager* keyboard = controllers ? controllers->getKeyboardManager() : nullptr;
	if (!keyboard)
		return;
	ControllerKeyEvent event(CONTROLLER_TYPE_KEYBOARD, key, state, 1.0f);
	keyboard->dispatchEvent(&event);
}
} // namespace

namespace
{
const std::map<std::string, int>& inputRecordingKeys()
{
	static const std::map<std::string, int> keys = {
	    {"Left", GK_LEFT_ARROW}, {"Right", GK_RIGHT_ARROW}, {"Up", GK_UP_ARROW},     {"Down", GK_DOWN_ARROW},
	    {"Space", GK_SPACE},     {"Enter", GK_ENTER},       {"Escape", GK_ESCAPE},   {"Shift", GK_LEFT_SHIFT},
	    {"Tab", GK_TAB},         {"Ctrl", GK_LEFT_CTRL},
	    // The attacks of the second keyboard scheme.
	    {"Z", GK_Z},             {"X", GK_X},
	    // The light of the second keyboard scheme.
	    {"V", GK_V},
	};
	return keys;
}
} // namespace

int InputRecording::keyOf(const std::string& name)
{
	auto found = inputRecordingKeys().find(name);
	return found == inputRecordingKeys().end() ? -1 : found->second;
}

std::string InputRecording::nameOf(int key)
{
	for (const auto& entry : inputRecordingKeys())
		if (entry.second == key)
			return entry.first;
	return std::string();
}

bool InputRecording::parse(const std::string& text, std::string* error)
{
	_changes.clear();
	_waits.clear();
	_missedWaits.clear();
	_lastFrame = 0;
	std::istringstream lines(text);
	std::string line;
	int number = 0;
	auto fail = [&](const std::string& why) {
		if (error)
			*error = "line " + std::to_string(number) + ": " + why;
		_changes.clear();
		_waits.clear();
		_lastFrame = 0;
		return false;
	};
	while (std::getline(lines, line))
	{
		++number;
		line = line.substr(0, line.find('#'));
		std::istringstream words(line);
		int frame = 0;
		std::string action, keyName;
		if (!(words >> frame))
		{
			if (line.find_first_not_of(" \t\r") == std::string::npos)
				continue;
			return fail("no frame");
		}
		if (frame >= 0 && line.find(" wait ") != std::string::npos)
		{
			std::string why;
			words >> action;
			if (action != "wait" || !parseWait(frame, words, &why))
				return fail(why.empty() ? "expected '<frame> wait <object> <sight>'" : why);
			_lastFrame = std::max(_lastFrame, frame);
			continue;
		}
		if (!(words >> action >> keyName) || frame < 0)
			return fail("expected '<frame> down|up|tap <key>'");
		const int key = keyOf(keyName);
		if (key < 0)
			return fail("unknown key " + keyName);
		if (action == "down" || action == "up")
		{
			_changes[frame].push_back({key, action == "down"});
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
		for (int at = frame; at <= until; at += every > 0 ? every : 1)
		{
			_changes[at].push_back({key, true});
			_changes[at + 1].push_back({key, false});
			_lastFrame = std::max(_lastFrame, at + 1);
			if (every <= 0)
				break;
		}
	}
	return true;
}

bool InputRecording::parseWait(int frame, std::istringstream& words, std::string* why)
{
	Wait wait;
	wait.frame = frame;
	if (!(words >> wait.object >> wait.sight))
		return false;
	if (wait.sight == "animation")
	{
		if (!(words >> wait.animation))
			return false;
	}
	else if (wait.sight == "near" || wait.sight == "far")
	{
		if (!(words >> wait.metres) || wait.metres < 0.0f)
		{
			*why = "expected '" + wait.sight + " <metres>'";
			return false;
		}
	}
	else
	{
		*why = "unknown sight " + wait.sight + " (animation, near or far)";
		return false;
	}
	std::string word;
	if (words >> word)
	{
		if (word != "within" || !(words >> wait.within) || wait.within <= 0)
		{
			*why = "expected 'within <frames>' after the sight";
			return false;
		}
	}
	if (_waits.count(frame))
	{
		*why = "a second wait at frame " + std::to_string(frame);
		return false;
	}
	_waits[frame] = wait;
	return true;
}

bool InputRecording::holdsClock()
{
	auto found = _waits.find(_frame);
	if (found == _waits.end())
		return false;
	Wait& wait = found->second;
	if (wait.waited < 0 || (_judge && _judge(wait)))
		return false;
	if (wait.waited >= wait.within)
	{
		_missedWaits.push_back("frame " + std::to_string(wait.frame) + ": " + wait.object + " " + wait.sight + " " +
		                       (wait.sight == "animation" ? wait.animation : std::to_string(wait.metres)));
		// Its time is out: the clock goes on and does not stop here again.
		wait.waited = -1;
		return false;
	}
	++wait.waited;
	return true;
}

bool InputRecording::load(const std::string& path, std::string* error)
{
	std::ifstream file(path);
	if (!file)
	{
		if (error)
			*error = "cannot read " + path;
		return false;
	}
	std::stringstream text;
	text << file.rdbuf();
	return parse(text.str(), error);
}

void InputRecording::step()
{
	if (holdsClock())
	{
		for (int key : _held)
			send(key, KEY_STATE_HELD);
		return;
	}
	auto changes = _changes.find(_frame);
	if (changes != _changes.end())
		for (const Change& change : changes->second)
		{
			if (change.down && _held.insert(change.key).second)
				send(change.key, KEY_STATE_PRESSED);
			else if (!change.down && _held.erase(change.key))
				send(change.key, KEY_STATE_RELEASED);
		}
	for (int key : _held)
		send(key, KEY_STATE_HELD);
	++_frame;
}

void InputRecording::releaseAll()
{
	for (int key : _held)
		send(key, KEY_STATE_RELEASED);
	_held.clear();
}

std::string InputRecording::findUnderLevels(const std::string& fileName)
{
	std::error_code error;
	for (const auto& entry :
	     std::filesystem::recursive_directory_iterator(std::string(QM_RECORDINGS_DIR) + "/levels", error))
		if (entry.is_regular_file() && entry.path().filename() == fileName)
			return entry.path().string();
	return std::string();
}
