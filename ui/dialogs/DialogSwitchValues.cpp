/*
 * Hands a dialog's switch item a callback, found by the item's id, that picks the keyboard or the
 * gamepad text from the controller type at the moment it is called.
 */
#include "level/dialogs/DialogSwitchValues.h"

#include "app/state/GameSettings.h"
#include "text/items/ResourceItemSwitch.h"

DialogSwitchValues::DialogSwitchValues()
{
	_providers["Control"] = [this] { return getTextForControllerType(); };
}

void DialogSwitchValues::resolve(ResourceItemSwitch* item) const
{
	const auto found = _providers.find(item->getId());
	// An id with no provider leaves the item as it was.
	if (found != _providers.end())
		item->valueProvider = found->second;
}

std::string DialogSwitchValues::getTextForControllerType() const
{
	return GameSettings::getInstance()->getControllerType() == 0 ? keyboardText : gamepadText;
}
