#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A loose brick that can be knocked about.
class Brick final : public DefaultWorldObject
{
public:
	Brick() = default;
	~Brick() override = default;

	int getType() override;

	// IStateble: nothing of its own; its bodies and joints are saved.
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }
	bool isStateSaved() override { return true; }
};
