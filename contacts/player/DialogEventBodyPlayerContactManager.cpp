#include "contacts/player/DialogEventBodyPlayerContactManager.h"

#include "contacts/player/DeadHeroContact.h"
#include "objects/triggers/DialogEventBody.h"
#include "world/contacts/ContactFixtures.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

namespace
{
/// The zone when the contact is the player's main body on one of its event fixtures.
DialogEventBody* countingZone(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	BaseWorldObject* player = a->getType() == ObjectType::Player ? a : b;
	auto* zone = dynamic_cast<DialogEventBody*>(player == a ? b : a);
	if (!zone || player->getType() != ObjectType::Player || !zone->isActive())
		return nullptr;
	b2Fixture* fa = contact->GetFixtureA();
	b2Fixture* fb = contact->GetFixtureB();
	const bool mainFixture = ContactFixtures::isPlayerMainBodyFixture(player, fa) ||
	                         ContactFixtures::isPlayerMainBodyFixture(player, fb);
	const bool eventFixture = zone->isEventFixture(fa) || zone->isEventFixture(fb);
	return mainFixture && eventFixture ? zone : nullptr;
}
} // namespace

void DialogEventBodyPlayerContactManager::beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	// A dead hero's body thrown into the zone starts no dialog over his death. His leaving still
	// counts, so a zone he entered alive is left as he lies dead.
	if (DeadHeroContact::isDeadHero(a) || DeadHeroContact::isDeadHero(b))
		return;
	if (DialogEventBody* zone = countingZone(a, b, contact))
		zone->onPlayerContactBegin();
}

void DialogEventBodyPlayerContactManager::endContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	if (DialogEventBody* zone = countingZone(a, b, contact))
		zone->onPlayerContactEnd();
}
