#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// Spiders pass through each other and through their own route markers; the player who
/// touches a spider's attack body is bitten, unless hidden in a shadow or already dead.
class SpiderSpiderBarrierContactManager final : public ObjectSimmetricContactManager
{
public:
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
	/// Only a spider with a spider or with the player.
	bool mayActOn(int typeA, int typeB) const override;
};
