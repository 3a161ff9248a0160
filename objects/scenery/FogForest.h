#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A band of fog among the trees, rebuilt from the scene each time.
class FogForest final : public DefaultWorldObject
{
public:
	FogForest() = default;
	~FogForest() override = default;

	int getType() override;

	// Not in the saved game: rebuilt from the scene.
	bool isStateSaved() override { return false; }
};
