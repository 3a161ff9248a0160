#include "contacts/creatures/LarvaSmallObjectContactManager.h"

#include "world/objects/BaseWorldObject.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

// The pairs the rule names walk through each other; the rule is the one the router asks.
void LarvaSmallObjectContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold*)
{
	if (mayActOn(a->getType(), b->getType()))
		contact->SetEnabled(false);
}

bool LarvaSmallObjectContactManager::mayActOn(int typeA, int typeB) const
{
	auto passes = [](int larva, int other) {
		return larva == ObjectType::LarvaSmall && (other == ObjectType::Player || other == ObjectType::BossLarva ||
		                                           other == ObjectType::LarvaSmall);
	};
	return passes(typeA, typeB) || passes(typeB, typeA);
}
