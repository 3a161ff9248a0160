#pragma once

#include "world/objects/DefaultWorldObject.h"

/// The post a dog is tied to, typed so the level can find it.
class DogHolder final : public DefaultWorldObject
{
public:
	DogHolder() = default;
	~DogHolder() override = default;
	DogHolder(const DogHolder&) = delete;
	DogHolder& operator=(const DogHolder&) = delete;

	int getType() override;

	// IStateble: nothing of its own; its bodies and joints are saved.
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }
	bool isStateSaved() override { return true; }
};
