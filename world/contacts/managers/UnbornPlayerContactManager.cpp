#include "contacts/creatures/UnbornPlayerContactManager.h"

#include "world/objects/BaseWorldObject.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

// The pairs the rule names walk through each other; the rule is the one the router asks.
void UnbornPlayerContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold*)
{
	if (mayActOn(a->getType(), b->getType()))
		contact->SetEnabled(false);
}

bool UnbornPlayerContactManager::mayActOn(int typeA, int typeB) const
{
	auto passes = [](int unborn, int other) {
		return unborn == ObjectType::Unborn && (other == ObjectType::Unborn || other == ObjectType::Player ||
		                                        other == ObjectType::OtherBro || other == ObjectType::BossPrincess);
	};
	return passes(typeA, typeB) || passes(typeB, typeA);
}
