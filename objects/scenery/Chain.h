#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A hanging chain of links.
class Chain final : public DefaultWorldObject
{
public:
	Chain() = default;
	~Chain() override = default;

	int getType() override;

	// IStateble: nothing of its own; its bodies and joints are saved.
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }
	bool isStateSaved() override { return true; }
};
