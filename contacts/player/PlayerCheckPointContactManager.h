#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// The player touching a checkpoint that still waits reaches it.
class PlayerCheckPointContactManager final : public ObjectSimmetricContactManager
{
public:
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
