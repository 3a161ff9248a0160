#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// The level-19 pile's first touch of the planet turns its support on.
class Lvl19PilePlanetContactManager final : public ObjectSimmetricContactManager
{
public:
	void beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
};
