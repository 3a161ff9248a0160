#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// Tentacles lash out while the player's body touches them and calm down when it leaves.
class PlayerTentaclesContactManager final : public ObjectSimmetricContactManager
{
public:
	bool mayActOn(int typeA, int typeB) const override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
	void endContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
};
