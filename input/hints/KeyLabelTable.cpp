#include "input/hints/KeyLabelTable.h"

#include "app/state/GameSettings.h"

namespace
{
const std::string kLeft = "\xE2\x86\x90";
const std::string kUp = "\xE2\x86\x91";
const std::string kRight = "\xE2\x86\x92";
const std::string kDown = "\xE2\x86\x93";
} // namespace

// Scheme 1 plays on the arrows, scheme 0 on the letters. Each cap names a key the action table
// binds to its action in that scheme: 15 the strong attack (Z in scheme 1), 16 the weak one (X).
const std::map<int, std::map<int, std::string>> keyLabelTable = {
	{0, {{1, kLeft}, {0, "A"}}},
	{1, {{1, kRight}, {0, "D"}}},
	{2, {{1, kUp}, {0, "W"}}},
	{3, {{1, kDown}, {0, "S"}}},
	{4, {{1, "SPACE"}, {0, "SPACE"}}},
	{5, {{1, "SPACE"}, {0, "SPACE"}}},
	{6, {{1, "SHIFT"}, {0, "SHIFT"}}},
	{7, {{1, "ENTER"}, {0, "ENTER"}}},
	{8, {{1, "CTRL"}, {0, "E"}}},
	{9, {{1, "CTRL"}, {0, "ENTER"}}},
	{10, {{1, "TAB"}, {0, "TAB"}}},
	{11, {{1, kLeft}, {0, "A"}}},
	{12, {{1, kUp}, {0, "W"}}},
	{13, {{1, kRight}, {0, "D"}}},
	{15, {{1, "Z"}, {0, "CTRL"}}},
	{16, {{1, "X"}, {0, "ALT"}}},
	{17, {{1, "V"}, {0, "R"}}},
	{18, {{1, "C"}, {0, "C"}}},
};

std::string keyLabelText(int actionId, int scheme)
{
	const auto action = keyLabelTable.find(actionId);
	if (action == keyLabelTable.end())
		return std::string();
	const auto caption = action->second.find(scheme);
	return caption == action->second.end() ? std::string() : caption->second;
}

std::string selectControllerText(int actionId)
{
	return keyLabelText(actionId, GameSettings::getInstance()->getKeyboardControlType());
}
