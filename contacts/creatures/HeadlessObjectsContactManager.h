#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// Creatures and the player never push each other: they walk through one another.
class HeadlessObjectsContactManager final : public ObjectSimmetricContactManager
{
public:
	bool mayActOn(int typeA, int typeB) const override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
