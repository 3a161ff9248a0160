#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// The player passes through event zones; its main body entering an armed one runs the zone's hook,
/// unless the hero lies dead.
class EventBodyPlayerContactManager final : public ObjectSimmetricContactManager
{
public:
	void beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
