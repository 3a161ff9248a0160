#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A plain wooden coffin.
class Coffin final : public DefaultWorldObject
{
public:
	Coffin() = default;
	~Coffin() override = default;

	int getType() override;

	// IStateble: nothing of its own; its bodies and joints are saved.
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }
	bool isStateSaved() override { return true; }
};
