#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// The player walking into a music fader starts its fade; the zone never pushes anything.
class MusicFaderPlayerContactManager final : public ObjectSimmetricContactManager
{
public:
	void beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
