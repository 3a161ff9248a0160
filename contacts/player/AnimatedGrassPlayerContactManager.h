#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// The player brushing through grass bends it; the grass never blocks the player.
class AnimatedGrassPlayerContactManager final : public ObjectSimmetricContactManager
{
public:
	void beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
