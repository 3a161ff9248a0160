#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// A picture item landing on the ground (a falling bell rings).
class SpriteInventoryObjectPlanetContactManager final : public ObjectSimmetricContactManager
{
public:
	bool mayActOn(int typeA, int typeB) const override;
	void beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
	void endContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
};
