#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// The unborn pass through each other, the player, the other brother and the princess boss.
class UnbornPlayerContactManager final : public ObjectSimmetricContactManager
{
public:
	bool mayActOn(int typeA, int typeB) const override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
