#include "world/contacts/managers/PriestObjectContactManager.h"

#include "world/objects/BaseWorldObject.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

void PriestObjectContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold*)
{
	const int ta = a->getType();
	const int tb = b->getType();
	auto passes = [](int priest, int other) {
		return priest == ObjectType::Priest &&
		       (other == ObjectType::Player || other == ObjectType::Dog || other == ObjectType::Headless);
	};
	if (passes(ta, tb) || passes(tb, ta))
		contact->SetEnabled(false);
}
