#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A rope hung in a test scene: scenery that only carries its own type.
class RopeTest final : public DefaultWorldObject
{
public:
	RopeTest() = default;
	~RopeTest() override = default;
	RopeTest(const RopeTest&) = delete;
	RopeTest& operator=(const RopeTest&) = delete;

	int getType() override;

	// IStateble: nothing of its own; its bodies and joints are saved.
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }
	bool isStateSaved() override { return true; }
};
