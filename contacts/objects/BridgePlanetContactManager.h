#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// A falling bridge landing on the planet thumps.
class BridgePlanetContactManager final : public ObjectSimmetricContactManager
{
public:
	void beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
};
