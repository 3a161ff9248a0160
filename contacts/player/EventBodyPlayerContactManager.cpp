#include "contacts/player/EventBodyPlayerContactManager.h"

#include "contacts/player/DeadHeroContact.h"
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
	const bool mainFixture = ContactFixtures::isPlayerMainBodyFixture(player, contact->GetFixtureA()) ||
	                         ContactFixtures::isPlayerMainBodyFixture(player, contact->GetFixtureB());
	// A dead hero's body thrown into a zone starts nothing: the zones save the level, start
	// scenes and hand out rewards that only a living hero earns. He may also die in the step
	// his body came in, before the hook runs.
	if (DeadHeroContact::isDeadHero(player))
		return;
	// Scripts' hooks may move bodies, so they run right after the step.
	if (mainFixture && zone->enterHook && zone->isActive())
		ContactFixtures::queue(new AfterStepCallMessage(player, zone, [zone, player]() {
			if (zone->enterHook && !DeadHeroContact::isDeadHero(player))
				zone->enterHook();
		}));
}

void EventBodyPlayerContactManager::preSolve(BaseWorldObject*, BaseWorldObject*, b2Contact* contact, const b2Manifold*)
{
	contact->SetEnabled(false);
}
