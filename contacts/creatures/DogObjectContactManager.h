#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// Dogs run through the player, headless creatures and each other, and break the barriers they
/// run into.
class DogObjectContactManager final : public ObjectSimmetricContactManager
{
public:
	bool mayActOn(int typeA, int typeB) const override;
	void beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
