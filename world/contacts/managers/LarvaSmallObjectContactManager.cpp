#include "world/contacts/managers/LarvaSmallObjectContactManager.h"

#include "world/objects/BaseWorldObject.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

void LarvaSmallObjectContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold*)
{
	const int ta = a->getType();
	const int tb = b->getType();
	auto passes = [](int larva, int other) {
		return larva == ObjectType::LarvaSmall && (other == ObjectType::Player || other == ObjectType::BossLarva ||
		                                           other == ObjectType::LarvaSmall);
	};
	if (passes(ta, tb) || passes(tb, ta))
		contact->SetEnabled(false);
}
