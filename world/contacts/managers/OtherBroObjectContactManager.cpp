#include "world/contacts/managers/OtherBroObjectContactManager.h"

#include "world/objects/BaseWorldObject.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

void OtherBroObjectContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold*)
{
	const int ta = a->getType();
	const int tb = b->getType();
	// His own bombs too: one held at his hand must not shove him about.
	constexpr int kBossOtherBomb = 195;
	auto passes = [](int bro, int other) {
		return bro == ObjectType::OtherBro &&
		       (other == ObjectType::Player || other == ObjectType::BossPrincess || other == kBossOtherBomb);
	};
	if (passes(ta, tb) || passes(tb, ta))
		contact->SetEnabled(false);
}
