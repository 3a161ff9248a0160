#include "contacts/creatures/OtherBroObjectContactManager.h"

#include "world/objects/BaseWorldObject.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

// The pairs the rule names walk through each other; the rule is the one the router asks.
void OtherBroObjectContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold*)
{
	if (mayActOn(a->getType(), b->getType()))
		contact->SetEnabled(false);
}

bool OtherBroObjectContactManager::mayActOn(int typeA, int typeB) const
{
	// His own bombs too: one held at his hand must not shove him about.
	constexpr int kBossOtherBomb = 195;
	auto passes = [](int bro, int other) {
		return bro == ObjectType::OtherBro &&
		       (other == ObjectType::Player || other == ObjectType::BossPrincess || other == kBossOtherBomb);
	};
	return passes(typeA, typeB) || passes(typeB, typeA);
}
