#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// A teleport pad takes in the player or a box that touches it with its travelling fixture.
class TeleportObjectContactManager final : public ObjectSimmetricContactManager
{
public:
	bool mayActOn(int typeA, int typeB) const override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
