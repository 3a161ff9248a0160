#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// A swinging platform will not swing away while a headless creature stands on it.
class HeadlessPlayerPlatformContactManager final : public ObjectSimmetricContactManager
{
public:
	void endContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
