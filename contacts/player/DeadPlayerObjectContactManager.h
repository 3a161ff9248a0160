#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// A dead or hard-falling player lets mushrooms, boxes and slow gates through instead of
/// propping them up.
class DeadPlayerObjectContactManager final : public ObjectSimmetricContactManager
{
public:
	bool mayActOn(int typeA, int typeB) const override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
