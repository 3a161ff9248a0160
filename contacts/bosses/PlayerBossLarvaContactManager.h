#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// The player, the larva boss and the small larvae pass through one another.
class PlayerBossLarvaContactManager final : public ObjectSimmetricContactManager
{
public:
	bool mayActOn(int typeA, int typeB) const override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
