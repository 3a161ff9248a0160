#include "contacts/player/PlayerPrincessStatueContactManager.h"

#include "objects/lights/PrincessStatue.h"
#include "world/contacts/ContactFixtures.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

void PlayerPrincessStatueContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                                  const b2Manifold*)
{
	// The statue stands by the way, never on it: the hero walks through her. A solid body, not
	// a sensor, so that the touch comes here at all.
	contact->SetEnabled(false);
	if (!contact->IsTouching())
		return;
	const bool statueFirst = a->getType() == ObjectType::PrincessStatue;
	auto* statue = dynamic_cast<PrincessStatue*>(statueFirst ? a : b);
	BaseWorldObject* player = statueFirst ? b : a;
	b2Fixture* fixture = statueFirst ? contact->GetFixtureB() : contact->GetFixtureA();
	if (statue && statue->isActive() && ContactFixtures::isPlayerMainBodyFixture(player, fixture))
		statue->onPlayerContact();
}
