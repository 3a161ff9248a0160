/*
 * Answers questions about a fixture by going from its body's user data to the owner, and from the
 * owner to its list of fixture records. A missing link gives null or false, so the calls can be
 * chained without checks between them. The function queue needs a live EntityManager with a queue
 * manager.
 */
#include "world/contacts/ContactFixtures.h"

#include "world/entities/EntityManager.h"
#include "world/entities/EntityQueueManager.h"
#include "world/objects/WorldObject.h"
#include "world/properties/BodyUserData.h"
#include "world/properties/FixtureProperties.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

FixtureProperties* ContactFixtures::propertiesOf(const WorldObject* owner, b2Fixture* fixture)
{
	if (!owner || !fixture)
		return nullptr;
	for (const WorldObject::FixtureInfo& entry : owner->getFixtureInfos())
		if (entry.first == fixture)
			return entry.second;
	return nullptr;
}

bool ContactFixtures::isPlayerMainBodyFixture(const WorldObject* player, b2Fixture* fixture)
{
	const FixtureProperties* properties = propertiesOf(player, fixture);
	return properties && properties->getName() == "MainBodyFixture";
}

WorldObject* ContactFixtures::ownerOf(b2Fixture* fixture)
{
	if (!fixture)
		return nullptr;
	BodyUserData* data = BodyUserData::of(fixture->GetBody());
	return data ? data->owner : nullptr;
}

void ContactFixtures::queue(EntityQueueMessage* message)
{
	EntityManager::getInstance()->getQueueManager()->push(message);
}

bool ContactFixtures::touchesGround(b2Body* body, b2Fixture* fixture)
{
	if (!body || !fixture)
		return false;
	for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next)
	{
		// A body's contact list also holds pairs whose bounding boxes meet while their shapes do
		// not.
		b2Contact* contact = edge->contact;
		if (!contact->IsTouching())
			continue;
		b2Fixture* other = nullptr;
		if (contact->GetFixtureA() == fixture)
			other = contact->GetFixtureB();
		else if (contact->GetFixtureB() == fixture)
			other = contact->GetFixtureA();
		// The list covers the whole body, so contacts of its other fixtures are skipped here.
		if (!other)
			continue;
		const FixtureProperties* properties = propertiesOf(ownerOf(other), other);
		if (properties && properties->isGround)
			return true;
	}
	return false;
}
