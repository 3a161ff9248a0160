#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// Tells a particle emitter, after the step, which of its particles hit the planet.
class PhysicsParticlesPlanetContactManager final : public ObjectSimmetricContactManager
{
public:
	bool mayActOn(int typeA, int typeB) const override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
