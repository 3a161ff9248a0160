#pragma once

#include "world/objects/DefaultWorldObject.h"

/// Fog drifting through the forest on its joints.
class MovingFogForest final : public DefaultWorldObject
{
public:
	MovingFogForest() = default;
	~MovingFogForest() override = default;

	int getType() override;

	// IStateble: nothing of its own; its bodies and joints are saved.
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }
	bool isStateSaved() override { return true; }
};
