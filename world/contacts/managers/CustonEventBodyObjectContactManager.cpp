/*
 * Reports to a custom event zone which object and fixture enter it, leave it or are about to be
 * solved against it. Each event goes through zoneOf, which sorts the two sides into zone and
 * visitor, and the zone itself decides what follows.
 */
#include "contacts/objects/CustonEventBodyObjectContactManager.h"

#include "objects/triggers/CustomEventBody.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

namespace
{
/// The zone, the other object and its fixture; when both are zones, the first one watches.
CustomEventBody* zoneOf(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, BaseWorldObject*& other,
                        b2Fixture*& fixture)
{
	// The outputs are filled before the cast, so they mean something only when the returned zone
	// is not null.
	if (a->getType() != ObjectType::CustomEventBody && b->getType() != ObjectType::CustomEventBody)
		return nullptr;
	if (a->getType() != ObjectType::CustomEventBody)
	{
		// A's fixture belongs to object a, so both must be taken from the same side.
		other = a;
		fixture = contact->GetFixtureA();
		return dynamic_cast<CustomEventBody*>(b);
	}
	other = b;
	fixture = contact->GetFixtureB();
	return dynamic_cast<CustomEventBody*>(a);
}
} // namespace

void CustonEventBodyObjectContactManager::beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	BaseWorldObject* other = nullptr;
	b2Fixture* fixture = nullptr;
	if (!contact->IsTouching())
		return;
	if (CustomEventBody* zone = zoneOf(a, b, contact, other, fixture))
		zone->onContactBegin(other, fixture);
}

void CustonEventBodyObjectContactManager::endContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	// No touching test here: Box2D has usually cleared the flag by the time a contact ends, and a
	// test would lose the exit.
	BaseWorldObject* other = nullptr;
	b2Fixture* fixture = nullptr;
	if (CustomEventBody* zone = zoneOf(a, b, contact, other, fixture))
		zone->onContactEnd(other, fixture);
}

void CustonEventBodyObjectContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                                   const b2Manifold*)
{
	BaseWorldObject* other = nullptr;
	b2Fixture* fixture = nullptr;
	if (!contact->IsTouching())
		return;
	if (CustomEventBody* zone = zoneOf(a, b, contact, other, fixture))
		zone->onPreSolve(other, fixture);
}

// The same type test as in zoneOf, so the router drops only pairs that have no zone.
bool CustonEventBodyObjectContactManager::mayActOn(int typeA, int typeB) const
{
	return typeA == ObjectType::CustomEventBody || typeB == ObjectType::CustomEventBody;
}
