#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// Items lying in the world rest on the ground and pass through everything else; hidden or
/// carried ones touch nothing.
class InventoryObjectContactManager final : public ObjectSimmetricContactManager
{
public:
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
