/*
 * Lets gravity-driven objects pass through a platform by way of its sensors and stand on its main
 * fixture. Each callback has pair() sort the two sides into a Pairing, whose OneSidePlatformInfo
 * record is the shared state. A fixture touching a sensor is recorded as passing, and main-fixture
 * contacts stay disabled while the object counts as passing. Otherwise the contact is solid and a
 * OneSidePlatformContactMessage is queued.
 */
#include "world/contacts/OneSidePlatformObjectContactManager.h"

#include "world/contacts/ContactFixtures.h"
#include "world/contacts/OneSidePlatformContactMessage.h"
#include "world/contacts/OneSidePlatformInfo.h"
#include "world/objects/BaseWorldObject.h"
#include "world/properties/FixtureProperties.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

namespace
{
bool isPlatformFixtureOf(BaseWorldObject* owner, b2Fixture* fixture)
{
	const FixtureProperties* properties = ContactFixtures::propertiesOf(owner, fixture);
	return properties && properties->isOneSidePlatform;
}
} // namespace

void OneSidePlatformObjectContactManager::registerContactObject(OneSidePlatformInfo* record, b2Fixture* fixture)
{
	if (!record || !fixture)
		return;
	record->addPassingFixture(ContactFixtures::ownerOf(fixture), fixture);
	// Box2D does not update a contact when neither body is awake, so the body is woken to have its
	// contacts judged again.
	fixture->GetBody()->SetAwake(true);
}

bool OneSidePlatformObjectContactManager::pair(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                               Pairing& out)
{
	if (!a || !b)
		return false;
	b2Fixture* fixtureA = contact->GetFixtureA();
	b2Fixture* fixtureB = contact->GetFixtureB();
	// The visitor must be pulled by gravity and touch with a solid fixture. Side a is tried as the
	// platform first.
	if (isPlatformFixtureOf(a, fixtureA) && b->isGravityApplicable() && !fixtureB->IsSensor())
		out = Pairing{a, b, fixtureA, fixtureB, nullptr};
	else if (isPlatformFixtureOf(b, fixtureB) && a->isGravityApplicable() && !fixtureA->IsSensor())
		out = Pairing{b, a, fixtureB, fixtureA, nullptr};
	else
		return false;
	// A platform fixture outside any platform part has no record: it stays an ordinary fixture.
	out.record = out.platform->getOneSidePlatform(out.platformFixture);
	return out.record != nullptr;
}

void OneSidePlatformObjectContactManager::land(const Pairing& p, b2Contact* contact)
{
	ContactFixtures::queue(new OneSidePlatformContactMessage(p.other, p.platform, p.platformFixture, p.otherFixture));
	contact->SetEnabled(true);
}

void OneSidePlatformObjectContactManager::beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	Pairing p;
	if (!pair(a, b, contact, p))
		return;
	OneSidePlatformInfo& record = *p.record;
	// Sensors are handled before the main fixture. The lookup keeps a fixture from being entered
	// twice, since preSolve makes the same entry.
	if (record.isSensorFixture(p.platformFixture))
	{
		if (!record.hasPassingFixture(p.other, p.otherFixture))
			record.addPassingFixture(p.other, p.otherFixture);
		contact->SetEnabled(false);
		return;
	}
	if (!record.isMainFixture(p.platformFixture) || record.isPassing(p.other))
	{
		contact->SetEnabled(false);
		return;
	}
	// Begin events come in no fixed order, so the main contact may start before the sensor's.
	// Testing the overlap directly marks the object as passing in that case too.
	if (record.sensorsOverlap(p.otherFixture))
	{
		record.addPassingFixture(p.other, p.otherFixture);
		contact->SetEnabled(false);
		return;
	}
	land(p, contact);
}

void OneSidePlatformObjectContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                                   const b2Manifold*)
{
	Pairing p;
	if (!pair(a, b, contact, p))
		return;
	OneSidePlatformInfo& record = *p.record;
	const bool sensor = record.isSensorFixture(p.platformFixture);
	// A contact that is not touching can only end a passing entry; its enabled state is left
	// alone.
	if (!contact->IsTouching())
	{
		if (sensor && record.hasPassingFixture(p.other, p.otherFixture))
			record.removePassingFixture(p.other, p.otherFixture);
		return;
	}
	if (sensor)
	{
		if (!record.hasPassingFixture(p.other, p.otherFixture))
			record.addPassingFixture(p.other, p.otherFixture);
		contact->SetEnabled(false);
		return;
	}
	if (record.isMainFixture(p.platformFixture))
	{
		if (record.isPassing(p.other))
		{
			contact->SetEnabled(false);
			return;
		}
		if (record.sensorsOverlap(p.otherFixture))
		{
			record.addPassingFixture(p.other, p.otherFixture);
			contact->SetEnabled(false);
			return;
		}
		// Queued at each touching pre-solve, not just on landing, so the message repeats while the
		// contact goes on.
		ContactFixtures::queue(
			new OneSidePlatformContactMessage(p.other, p.platform, p.platformFixture, p.otherFixture));
	}
	contact->SetEnabled(true);
}

void OneSidePlatformObjectContactManager::endContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	Pairing p;
	if (!pair(a, b, contact, p))
		return;
	// Only the end of a sensor contact removes a passing entry; parting from the main fixture
	// changes nothing in the record.
	if (p.record->isSensorFixture(p.platformFixture) && p.record->hasPassingFixture(p.other, p.otherFixture))
		p.record->removePassingFixture(p.other, p.otherFixture);
}
