/*
 * Runs a zone's enter hook when the player's main body touches it, without the zone ever blocking
 * the player. The hook is queued from the begin event, and pre-solve keeps the contact switched
 * off, since Box2D enables it again each step.
 */
#include "contacts/player/EventBodyPlayerContactManager.h"

#include "objects/triggers/EventBody.h"
#include "world/contacts/AfterStepCallMessage.h"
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
	// The player may be on either side of the contact, so both fixtures are tried.
	const bool mainFixture = ContactFixtures::isPlayerMainBodyFixture(player, contact->GetFixtureA()) ||
	                         ContactFixtures::isPlayerMainBodyFixture(player, contact->GetFixtureB());
	// Scripts' hooks may move bodies, so they run right after the step.
	if (mainFixture && zone->enterHook && zone->isActive())
		ContactFixtures::queue(new AfterStepCallMessage(player, zone, [zone]() {
			// Asked again because the hook may have been cleared while the message waited in the
			// queue.
			if (zone->enterHook)
				zone->enterHook();
		}));
}

void EventBodyPlayerContactManager::preSolve(BaseWorldObject*, BaseWorldObject*, b2Contact* contact, const b2Manifold*)
{
	contact->SetEnabled(false);
}
