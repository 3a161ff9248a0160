#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// The player and the Other boss pass through each other; the touch itself starts his strike.
class PlayerBossOtherContactManager final : public ObjectSimmetricContactManager
{
public:
	bool mayActOn(int typeA, int typeB) const override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
