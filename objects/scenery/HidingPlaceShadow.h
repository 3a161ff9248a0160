#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A shadow in which the player hides from what hunts him.
class HidingPlaceShadow final : public DefaultWorldObject
{
public:
	HidingPlaceShadow() = default;
	~HidingPlaceShadow() override = default;

	int getType() override;

	// Not in the saved game: rebuilt from the scene.
	bool isStateSaved() override { return false; }
};
