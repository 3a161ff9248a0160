#include "world/contacts/ContactFixtures.h"

#include "world/entities/EntityManager.h"
#include "world/entities/EntityQueueManager.h"
#include "world/objects/WorldObject.h"
#include "world/properties/BodyUserData.h"
#include "world/properties/FixtureProperties.h"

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
