#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// Custom event zones report their contacts with the one object they watch.
class CustonEventBodyObjectContactManager final : public ObjectSimmetricContactManager
{
public:
	bool mayActOn(int typeA, int typeB) const override;
	void beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
	void endContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
