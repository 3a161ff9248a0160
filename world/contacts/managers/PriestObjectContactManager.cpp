#include "contacts/creatures/PriestObjectContactManager.h"

#include "world/objects/BaseWorldObject.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

// The pairs the rule names walk through each other; the rule is the one the router asks.
void PriestObjectContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold*)
{
	if (mayActOn(a->getType(), b->getType()))
		contact->SetEnabled(false);
}

bool PriestObjectContactManager::mayActOn(int typeA, int typeB) const
{
	auto passes = [](int priest, int other) {
		return priest == ObjectType::Priest &&
		       (other == ObjectType::Player || other == ObjectType::Dog || other == ObjectType::Headless);
	};
	return passes(typeA, typeB) || passes(typeB, typeA);
}
