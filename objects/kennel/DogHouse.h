#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A wooden dog house, typed so the level can find it.
class DogHouse final : public DefaultWorldObject
{
public:
	DogHouse() = default;
	~DogHouse() override = default;
	DogHouse(const DogHouse&) = delete;
	DogHouse& operator=(const DogHouse&) = delete;

	int getType() override;

	// IStateble: saves nothing of its own (its bodies and joints are saved); loads as any object.
	ObjectState* save() override;
	bool isStateSaved() override { return true; }
};
