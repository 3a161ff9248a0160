#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A dead dog lying in the level.
class DeadDog final : public DefaultWorldObject
{
public:
	DeadDog() = default;
	~DeadDog() override = default;

	int getType() override;

	// IStateble: nothing of its own; its bodies and joints are saved.
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }
	bool isStateSaved() override { return true; }
};
