#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// The player's body touching a princess statue makes it give or take the light; he walks through it.
class PlayerPrincessStatueContactManager final : public ObjectSimmetricContactManager
{
public:
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
