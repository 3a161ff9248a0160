/*
 * Follows whether an item lies on the ground. beginContact looks for a ground fixture on the other
 * object and reports it through onGroundContact, while endContact clears the landed flag. Both
 * find the item through itemOf, which also hands back the other object.
 */
#include "contacts/objects/SpriteInventoryObjectPlanetContactManager.h"

#include "objects/items/SpriteInventoryObject.h"
#include "world/contacts/ContactFixtures.h"
#include "world/objects/ObjectType.h"
#include "world/properties/FixtureProperties.h"

#include <box2d/b2_contact.h>

namespace
{
SpriteInventoryObject* itemOf(BaseWorldObject* a, BaseWorldObject* b, BaseWorldObject*& other)
{
	// With two items, a is the one returned and b becomes the other. If neither side is an item,
	// other keeps the value the caller gave it.
	if (a->getType() == ObjectType::SpriteInventoryObject)
	{
		other = b;
		return dynamic_cast<SpriteInventoryObject*>(a);
	}
	if (b->getType() == ObjectType::SpriteInventoryObject)
	{
		other = a;
		return dynamic_cast<SpriteInventoryObject*>(b);
	}
	return nullptr;
}

bool isGround(BaseWorldObject* owner, b2Fixture* fixture)
{
	const FixtureProperties* properties = ContactFixtures::propertiesOf(owner, fixture);
	// A fixture without properties does not count as ground.
	return properties && properties->isGround;
}
} // namespace

void SpriteInventoryObjectPlanetContactManager::beginContact(BaseWorldObject* a, BaseWorldObject* b,
                                                             b2Contact* contact)
{
	BaseWorldObject* other = nullptr;
	SpriteInventoryObject* item = itemOf(a, b, other);
	if (!item)
		return;
	if (!item->isLanded() && isGround(other, contact->GetFixtureB()))
		item->onGroundContact();
	else if (isGround(other, contact->GetFixtureA()))
		item->onGroundContact();
}

void SpriteInventoryObjectPlanetContactManager::endContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact*)
{
	BaseWorldObject* other = nullptr;
	if (SpriteInventoryObject* item = itemOf(a, b, other))
		item->setLanded(false);
}

bool SpriteInventoryObjectPlanetContactManager::mayActOn(int typeA, int typeB) const
{
	// The rule looks only at the item's side; whether the other side is ground is tested per
	// fixture in beginContact.
	return typeA == ObjectType::SpriteInventoryObject || typeB == ObjectType::SpriteInventoryObject;
}
