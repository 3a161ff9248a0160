#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A heap of stone blocks lying where the level left them.
class Blocks final : public DefaultWorldObject
{
public:
	Blocks() = default;
	~Blocks() override = default;

	int getType() override;

	// IStateble: nothing of its own; its bodies and joints are saved.
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }
	bool isStateSaved() override { return true; }
};
