/*
 * Tells a portal that the player has entered, once for each contact begun by the main body
 * fixture.
 */
#include "contacts/player/PlayerPortalContactManager.h"

#include "objects/teleports/Portal.h"
#include "world/contacts/ContactFixtures.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

void PlayerPortalContactManager::beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	if (!contact->IsTouching())
		return;
	const bool portalFirst = a->getType() == ObjectType::Portal;
	// The cast gives null when b is no portal either. Player and fixture are both taken from the
	// opposite side.
	auto* portal = dynamic_cast<Portal*>(portalFirst ? a : b);
	BaseWorldObject* player = portalFirst ? b : a;
	b2Fixture* fixture = portalFirst ? contact->GetFixtureB() : contact->GetFixtureA();
	// Only the player's own body counts, not its weapon or feet sensors.
	if (portal && ContactFixtures::isPlayerMainBodyFixture(player, fixture))
		portal->onPlayerEnter();
}
