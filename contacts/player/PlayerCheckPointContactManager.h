#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// The player touching a checkpoint that still waits reaches it, in the pre-solve of a touching
/// step. The physics solves no sensor, so a checkpoint made of sensors alone is never reached by
/// touch (only a script's start reaches it); the scenes give each one a solid plate for that.
/// A dead hero reaches none.
class PlayerCheckPointContactManager final : public ObjectSimmetricContactManager
{
public:
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
};
