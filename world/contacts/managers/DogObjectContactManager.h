#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// Dogs run through the player, headless creatures and each other.
class DogObjectContactManager final : public ObjectSimmetricContactManager
{
public:
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
