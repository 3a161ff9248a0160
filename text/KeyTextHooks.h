#pragma once

#include <functional>
#include <string>

// How dialog files reach the key tables of the input layer above them: the key a dialog waits
// for by its name, and the key-cap caption a hint shows for an action. The input layer installs
// both at start-up; until then names resolve to 0 and captions are empty.
class KeyTextHooks final
{
public:
	using KeyCodeByName = std::function<int(const std::string&)>;
	using CaptionByAction = std::function<std::string(int)>;

	KeyTextHooks() = delete;

	static void install(KeyCodeByName keyCode, CaptionByAction caption);
	static void uninstall();

	/// The key code of a dialog file's key name; 0 when the name is unknown or nothing is installed.
	static int keyCode(const std::string& name);
	/// The caption of a hint action for the current keyboard scheme; "" when none.
	static std::string caption(int actionId);
};
