#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A spider's nest of web and silk strung between branches.
class SpiderNest final : public DefaultWorldObject
{
public:
	SpiderNest() = default;
	~SpiderNest() override = default;
	SpiderNest(const SpiderNest&) = delete;
	SpiderNest& operator=(const SpiderNest&) = delete;

	int getType() override;

	// IStateble: nothing of its own; its bodies and joints are saved.
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }
	bool isStateSaved() override { return true; }
};
