#include "world/contacts/managers/EventBodyPlayerContactManager.h"

#include "objects/triggers/EventBody.h"
#include "world/contacts/ContactFixtures.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

void EventBodyPlayerContactManager::beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	// The zone never pushes the player, armed or not.
	contact->SetEnabled(false);
	BaseWorldObject* player = a->getType() == ObjectType::Player ? a : b;
	auto* zone = dynamic_cast<EventBody*>(player == a ? b : a);
	if (!zone || player->getType() != ObjectType::Player)
		return;
	const bool mainFixture = ContactFixtures::isPlayerMainBodyFixture(player, contact->GetFixtureA()) ||
	                         ContactFixtures::isPlayerMainBodyFixture(player, contact->GetFixtureB());
	if (mainFixture && zone->enterHook && zone->isActive())
		zone->enterHook();
}

void EventBodyPlayerContactManager::preSolve(BaseWorldObject*, BaseWorldObject*, b2Contact* contact, const b2Manifold*)
{
	contact->SetEnabled(false);
}
