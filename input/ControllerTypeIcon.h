#pragma once

#include "app/state/GameSettings.h"

namespace engine
{
class Node;
}

// The small keyboard or game-pad picture that flashes in the top-right corner when the player
// changes input device.
class ControllerTypeIcon final
{
public:
	/// The settings' indicator body over the two icons (either may be null: that icon never shows).
	static GameSettings::ControllerTypeIndicator makeIndicator(engine::Node* keyboardIcon, engine::Node* gamepadIcon);
	/// Plugs the flash into the settings (once, at start-up).
	static void install();

	ControllerTypeIcon() = delete;
};
