#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// The priest passes through the player, dogs and headless creatures.
class PriestObjectContactManager final : public ObjectSimmetricContactManager
{
public:
	bool mayActOn(int typeA, int typeB) const override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
