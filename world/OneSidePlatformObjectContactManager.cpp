/*
 * Lets an object pass through a one-sided platform while it is in a sensor zone, and stand on it
 * otherwise. The function pair finds which side is the platform and fetches its record, whose
 * contacts map is the state the callbacks share. A touch in a sensor zone lists the fixture there
 * and the end of that touch takes it out; while an object is listed, its contacts with the
 * platform are switched off. Box2D enables a contact again on each update, so preSolve has to
 * repeat the decision that beginContact made.
 */
#include "world/OneSidePlatformObjectContactManager.h"

#include "world/BaseWorldObject.h"
#include "world/ContactFixtures.h"
#include "world/FixtureProperties.h"
#include "world/OneSidePlatformContactMessage.h"
#include "world/OneSidePlatformInfo.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

namespace
{
bool isPlatformFixtureOf(BaseWorldObject* owner, b2Fixture* fixture)
{
	const FixtureProperties* properties = ContactFixtures::propertiesOf(owner, fixture);
	return properties && properties->isOneSidePlatform;
}

bool contains(const std::vector<b2Fixture*>& list, const b2Fixture* fixture)
{
	return std::find(list.begin(), list.end(), fixture) != list.end();
}
} // namespace

// Passing entries are per object; a fixture destroyed without its end event is dropped by the
// record itself (it listens for destroyed fixtures), so every entry here names a live fixture.
bool OneSidePlatformObjectContactManager::isPassing(const OneSidePlatformInfo& record, const WorldObject* object)
{
	// An entry's presence alone means passing, which is why an empty set must not stay in the map.
	// The map's std::less<> lets a const pointer be looked up without a cast.
	return object && record.contacts.count(object) != 0;
}

bool OneSidePlatformObjectContactManager::hasPassingFixture(const OneSidePlatformInfo& record,
                                                            const WorldObject* object, b2Fixture* fixture)
{
	auto found = record.contacts.find(object);
	return found != record.contacts.end() && found->second.count(fixture) != 0;
}

void OneSidePlatformObjectContactManager::addPassingFixture(OneSidePlatformInfo& record, WorldObject* object,
                                                            b2Fixture* fixture)
{
	// The index operator creates a missing entry, so null is turned away first. Adding the same
	// fixture twice changes nothing, as the value is a set.
	if (object && fixture)
		record.contacts[object].insert(fixture);
}

void OneSidePlatformObjectContactManager::removePassingFixture(OneSidePlatformInfo& record, WorldObject* object,
                                                               b2Fixture* fixture)
{
	auto found = record.contacts.find(object);
	if (found == record.contacts.end())
		return;
	found->second.erase(fixture);
	if (found->second.empty())
		record.contacts.erase(found);
}

bool OneSidePlatformObjectContactManager::isMainFixture(const OneSidePlatformInfo& record, const b2Fixture* fixture)
{
	return contains(record.mainFixtures, fixture);
}

bool OneSidePlatformObjectContactManager::isSensorFixture(const OneSidePlatformInfo& record,
                                                          const b2Fixture* fixture)
{
	// Membership comes from the record's list, not from b2Fixture::IsSensor.
	return contains(record.sensorFixtures, fixture);
}

// Tests the shapes directly instead of waiting for a sensor contact, because the main fixture's
// callback may come before the sensor's in the same step.
bool OneSidePlatformObjectContactManager::sensorsOverlap(const OneSidePlatformInfo& record, b2Fixture* fixture)
{
	if (!fixture)
		return false;
	for (b2Fixture* sensor : record.sensorFixtures)
	{
		if (b2TestOverlap(sensor->GetShape(), 0, fixture->GetShape(), 0, sensor->GetBody()->GetTransform(),
		                  fixture->GetBody()->GetTransform()))
			return true;
	}
	return false;
}

void OneSidePlatformObjectContactManager::registerContactObject(OneSidePlatformInfo* record, b2Fixture* fixture)
{
	if (!record || !fixture)
		return;
	// A fixture without an owner is not listed, but its body is still woken.
	addPassingFixture(*record, ContactFixtures::ownerOf(fixture), fixture);
	// Box2D does not update contacts between sleeping bodies, so the new passing state would
	// otherwise go unnoticed until something else woke the body.
	fixture->GetBody()->SetAwake(true);
}

bool OneSidePlatformObjectContactManager::pair(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                               Pairing& out)
{
	if (!a || !b)
		return false;
	b2Fixture* fixtureA = contact->GetFixtureA();
	b2Fixture* fixtureB = contact->GetFixtureB();
	// Either side may be the platform; a is tried first. The other object must be subject to
	// gravity and its fixture solid, so its sensors neither land nor count as passing.
	if (isPlatformFixtureOf(a, fixtureA) && b->isGravityApplicable() && !fixtureB->IsSensor())
		out = Pairing{a, b, fixtureA, fixtureB, nullptr};
	else if (isPlatformFixtureOf(b, fixtureB) && a->isGravityApplicable() && !fixtureA->IsSensor())
		out = Pairing{b, a, fixtureB, fixtureA, nullptr};
	else
		return false;
	// A platform fixture outside any platform part has no record: it stays an ordinary fixture.
	out.record = out.platform->getOneSidePlatform(out.platformFixture);
	// On a null record the other members of out are already filled in, so callers must go by the
	// return value.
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
	if (isSensorFixture(record, p.platformFixture))
	{
		if (!hasPassingFixture(record, p.other, p.otherFixture))
			addPassingFixture(record, p.other, p.otherFixture);
		contact->SetEnabled(false);
		return;
	}
	// One listed fixture lets the whole object through. Say an object has fixtures f1 and f2: f1
	// enters the zone and the entry becomes {f1}, so f2 meeting the main fixture is switched off
	// too. When f1 leaves, the set empties, the entry goes, and the next pre-solve of f2 can land.
	if (!isMainFixture(record, p.platformFixture) || isPassing(record, p.other))
	{
		contact->SetEnabled(false);
		return;
	}
	if (sensorsOverlap(record, p.otherFixture))
	{
		addPassingFixture(record, p.other, p.otherFixture);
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
	const bool sensor = isSensorFixture(record, p.platformFixture);
	if (!contact->IsTouching())
	{
		if (sensor && hasPassingFixture(record, p.other, p.otherFixture))
			removePassingFixture(record, p.other, p.otherFixture);
		return;
	}
	if (sensor)
	{
		if (!hasPassingFixture(record, p.other, p.otherFixture))
			addPassingFixture(record, p.other, p.otherFixture);
		contact->SetEnabled(false);
		return;
	}
	if (isMainFixture(record, p.platformFixture))
	{
		if (isPassing(record, p.other))
		{
			contact->SetEnabled(false);
			return;
		}
		if (sensorsOverlap(record, p.otherFixture))
		{
			addPassingFixture(record, p.other, p.otherFixture);
			contact->SetEnabled(false);
			return;
		}
		// Runs on each pre-solve while the object stands on the main fixture, so the same pair
		// queues a message again and again.
		ContactFixtures::queue(
			new OneSidePlatformContactMessage(p.other, p.platform, p.platformFixture, p.otherFixture));
	}
	// This also undoes a switch-off made by a manager that ran earlier on the same contact.
	contact->SetEnabled(true);
}

void OneSidePlatformObjectContactManager::endContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	Pairing p;
	if (!pair(a, b, contact, p))
		return;
	// The end of a main fixture's contact changes nothing here: the object counts as passing until
	// its fixtures have left the sensor zone.
	if (isSensorFixture(*p.record, p.platformFixture) && hasPassingFixture(*p.record, p.other, p.otherFixture))
		removePassingFixture(*p.record, p.other, p.otherFixture);
}
