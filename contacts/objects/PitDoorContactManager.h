#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// A pit and a door never collide.
class PitDoorContactManager final : public ObjectSimmetricContactManager
{
public:
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
