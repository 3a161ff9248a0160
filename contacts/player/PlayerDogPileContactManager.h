#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// Tells a dog pile, every step, that the player is touching it.
class PlayerDogPileContactManager final : public ObjectSimmetricContactManager
{
public:
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
