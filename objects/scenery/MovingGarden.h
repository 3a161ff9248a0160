#pragma once

#include "world/objects/DefaultWorldObject.h"

/// Garden plants swaying on their joints.
class MovingGarden final : public DefaultWorldObject
{
public:
	MovingGarden() = default;
	~MovingGarden() override = default;

	int getType() override;

	// IStateble: nothing of its own; its bodies and joints are saved.
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }
	bool isStateSaved() override { return true; }
};
