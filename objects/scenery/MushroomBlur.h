#pragma once

#include "world/objects/DefaultWorldObject.h"

/// The blurred glow around the jump mushrooms.
class MushroomBlur final : public DefaultWorldObject
{
public:
	MushroomBlur() = default;
	~MushroomBlur() override = default;

	int getType() override;

	// Keeps the default visibility state but takes no part in the saved game.
	bool isStateSaved() override { return false; }
};
