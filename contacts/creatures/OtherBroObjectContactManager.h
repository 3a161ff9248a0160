#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// The other brother passes through the player, the princess boss and his own bombs.
class OtherBroObjectContactManager final : public ObjectSimmetricContactManager
{
public:
	bool mayActOn(int typeA, int typeB) const override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
