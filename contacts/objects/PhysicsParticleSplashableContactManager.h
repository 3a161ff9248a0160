#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// Particle pieces pass through one another; a flying piece that lands on a splashable
/// fixture leaves a splash mark there and counts as hit.
class PhysicsParticleSplashableContactManager final : public ObjectSimmetricContactManager
{
public:
	bool mayActOn(int typeA, int typeB) const override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
