/*
 * Tracks which fixtures of gravity-driven objects are inside a fall zone. Each callback finds the
 * zone and the other side's fixture through zoneOf, then captures the fixture on begin, releases
 * it on end, and brings the zone up to date on pre-solve. The contact itself is left enabled.
 */
#include "contacts/objects/FallBodyObjectContactManager.h"

#include "objects/triggers/FallBody.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

namespace
{
/// The zone and the other object's fixture, when the contact is between a fall zone and an
/// object that gravity pulls.
FallBody* zoneOf(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, b2Fixture*& fixture)
{
	const bool aZone = a->getType() == ObjectType::FallBody;
	const bool bZone = b->getType() == ObjectType::FallBody;
	if (!((a->isGravityApplicable() && bZone) || (b->isGravityApplicable() && aZone)))
		return nullptr;
	// At least one side is a zone by now, so if a is not, b must be. The fixture handed out
	// belongs to the side that is not returned.
	if (!aZone)
	{
		fixture = contact->GetFixtureA();
		return dynamic_cast<FallBody*>(b);
	}
	fixture = contact->GetFixtureB();
	return dynamic_cast<FallBody*>(a);
}
} // namespace

void FallBodyObjectContactManager::beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	b2Fixture* fixture = nullptr;
	if (FallBody* zone = zoneOf(a, b, contact, fixture))
		zone->captureFixture(fixture);
}

void FallBodyObjectContactManager::endContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	b2Fixture* fixture = nullptr;
	if (FallBody* zone = zoneOf(a, b, contact, fixture))
		zone->releaseFixture(fixture);
}

void FallBodyObjectContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                            const b2Manifold*)
{
	b2Fixture* fixture = nullptr;
	FallBody* zone = zoneOf(a, b, contact, fixture);
	if (!zone)
		return;
	// The begin event has already captured this fixture, so captureFixture is called again for the
	// same one while the contact lasts.
	if (contact->IsTouching())
		zone->captureFixture(fixture);
	else
		zone->releaseFixture(fixture);
}

bool FallBodyObjectContactManager::mayActOn(int typeA, int typeB) const
{
	return typeA == ObjectType::FallBody || typeB == ObjectType::FallBody;
}
