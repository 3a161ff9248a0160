#include "contacts/bosses/BossPrincessPlayerContactManager.h"

#include "world/objects/BaseWorldObject.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

// The pairs the rule names walk through each other; the rule is the one the router asks.
void BossPrincessPlayerContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold*)
{
	if (mayActOn(a->getType(), b->getType()))
		contact->SetEnabled(false);
}

bool BossPrincessPlayerContactManager::mayActOn(int typeA, int typeB) const
{
	return (typeA == ObjectType::Player && typeB == ObjectType::BossPrincess) ||
	       (typeB == ObjectType::Player && typeA == ObjectType::BossPrincess);
}
