#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// Small larvae pass through the player, the larva boss and each other.
class LarvaSmallObjectContactManager final : public ObjectSimmetricContactManager
{
public:
	bool mayActOn(int typeA, int typeB) const override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
