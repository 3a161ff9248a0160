#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

class b2Fixture;

/// A damage fixture touching a damageable one: asks the dealer for its hit and queues it to
/// the taker, on the first touch and on every step the fixtures keep touching.
class DamageDamageableContactManager final : public ObjectSimmetricContactManager
{
public:
	void beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;

private:
	/// One direction: the taker's fixture against the dealer's.
	static void tryDamage(BaseWorldObject* taker, b2Fixture* takerFixture, BaseWorldObject* dealer,
	                      b2Fixture* dealerFixture, b2Contact* contact);
	static void apply(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact);
};
