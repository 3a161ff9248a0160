#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// The player touching a checkpoint that still waits reaches it. A solid post is reached in the
/// pre-solve of every touching step; a post drawn as a sensor gets no pre-solve from the physics,
/// so it is reached when the touch begins. A dead hero reaches none.
class PlayerCheckPointContactManager final : public ObjectSimmetricContactManager
{
public:
	void beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;

private:
	static void reach(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact);
};
