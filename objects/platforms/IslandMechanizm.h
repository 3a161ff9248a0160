#pragma once

#include "world/objects/DefaultWorldObject.h"

/// The machinery drawn on a flying island: no behaviour, but its bodies are saved.
class IslandMechanizm final : public DefaultWorldObject
{
public:
	IslandMechanizm() = default;
	~IslandMechanizm() override = default;
	IslandMechanizm(const IslandMechanizm&) = delete;
	IslandMechanizm& operator=(const IslandMechanizm&) = delete;

	int getType() override;

	// IStateble: an empty state; its bodies carry the rest.
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }
	bool isStateSaved() override { return true; }
};
