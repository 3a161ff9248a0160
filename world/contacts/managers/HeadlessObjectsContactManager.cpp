/*
 * Lets creatures of the listed types pass through one another by disabling their contact in
 * preSolve. Box2D enables a contact again each time it updates it, so this has to be repeated at
 * every pre-solve.
 */
#include "contacts/creatures/HeadlessObjectsContactManager.h"

#include "world/objects/BaseWorldObject.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

namespace
{
bool isCreatureType(int type)
{
	switch (type)
	{
	case ObjectType::Player:
	case ObjectType::BossMoonComet:
	case ObjectType::Dog:
	case ObjectType::Headless:
	case ObjectType::LarvaSmall:
	case ObjectType::Spider:
	case ObjectType::BossPrincess:
	case ObjectType::Unborn:
	case ObjectType::OtherBro:
	case ObjectType::FlyMonster:
	case ObjectType::ArmorMonster:
	case ObjectType::LarvaFly:
	case ObjectType::Princess:
	case ObjectType::BossPrincessComet:
		return true;
	default:
		return false;
	}
}
} // namespace

void HeadlessObjectsContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold*)
{
	if (mayActOn(a->getType(), b->getType()))
		contact->SetEnabled(false);
}

bool HeadlessObjectsContactManager::mayActOn(int typeA, int typeB) const
{
	// Both sides must be listed: Player with Dog passes through, while Player with an unlisted
	// type still collides.
	return isCreatureType(typeA) && isCreatureType(typeB);
}
