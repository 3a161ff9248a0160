#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// The player's main body in a hiding-place shadow hides it, when it may hide there. A solid
/// shadow tells him every step (so a hero who walks in and stops hides) and never stops him.
class PlayerHidingPlaceShadowContactManager final : public ObjectSimmetricContactManager
{
public:
	/// Also on the first touch: a shadow drawn as a sensor gets no pre-solve.
	void beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
	void endContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
};
