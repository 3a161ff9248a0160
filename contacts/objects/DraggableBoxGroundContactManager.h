#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// A box slides on the ground with the friction of its drag mode and thumps when it lands hard.
class DraggableBoxGroundContactManager final : public ObjectSimmetricContactManager
{
public:
	bool mayActOn(int typeA, int typeB) const override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
	void postSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
	               const b2ContactImpulse* impulse) override;
};
