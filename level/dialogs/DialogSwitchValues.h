#pragma once

#include <functional>
#include <map>
#include <string>

class ResourceItemSwitch;

// What the dialog layer's switches ask to pick their branch: "Control" names the device in use.
class DialogSwitchValues final
{
public:
	DialogSwitchValues();
	DialogSwitchValues(const DialogSwitchValues&) = delete;
	DialogSwitchValues& operator=(const DialogSwitchValues&) = delete;

	/// Gives the switch the provider registered under its id; an unknown id leaves it without one.
	void resolve(ResourceItemSwitch* item) const;
	/// "Keyboard" while the keyboard and mouse are the active device, else "Gamepad".
	std::string getTextForControllerType() const;

	const std::string keyboardText = "Keyboard";
	const std::string gamepadText = "Gamepad";

private:
	std::map<std::string, std::function<std::string()>> _providers;
};
