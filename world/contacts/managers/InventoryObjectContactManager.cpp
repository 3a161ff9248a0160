/*
 * Lets an inventory item collide only with ground fixtures, and only while its state is InWorld.
 * Other contacts that involve an item are disabled.
 */
#include "contacts/player/InventoryObjectContactManager.h"

#include "player/InventoryObject.h"
#include "world/contacts/ContactFixtures.h"
#include "world/objects/BaseWorldObject.h"
#include "world/properties/FixtureProperties.h"

#include <box2d/b2_contact.h>

namespace
{
/// Whether the contact may stay on as far as an item on one side is concerned.
bool allows(BaseWorldObject* item, BaseWorldObject* other, b2Fixture* otherFixture)
{
	// A side that is not an item sets no limit, so the caller can ask about both sides alike.
	auto* inventory = dynamic_cast<InventoryObject*>(item);
	if (!inventory)
		return true;
	const FixtureProperties* properties = ContactFixtures::propertiesOf(other, otherFixture);
	return properties && properties->isGround && inventory->getState() == InWorld;
}
} // namespace

void InventoryObjectContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                             const b2Manifold*)
{
	if (!a->isInventoryObject() && !b->isInventoryObject())
		return;
	// Each side is judged against the opposite fixture, and with two items one refusal is enough.
	if (!allows(a, b, contact->GetFixtureB()) || !allows(b, a, contact->GetFixtureA()))
		contact->SetEnabled(false);
}
