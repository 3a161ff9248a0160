#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// The princess boss and the player pass through each other.
class BossPrincessPlayerContactManager final : public ObjectSimmetricContactManager
{
public:
	bool mayActOn(int typeA, int typeB) const override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
