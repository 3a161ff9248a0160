#pragma once

#include "world/objects/DefaultWorldObject.h"

/// Trees swaying on their joints.
class MovingForest final : public DefaultWorldObject
{
public:
	MovingForest() = default;
	~MovingForest() override = default;

	int getType() override;

	// IStateble: nothing of its own; its bodies and joints are saved.
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }
	bool isStateSaved() override { return true; }
};
