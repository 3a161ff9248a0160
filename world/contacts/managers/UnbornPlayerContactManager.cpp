#include "world/contacts/managers/UnbornPlayerContactManager.h"

#include "world/objects/BaseWorldObject.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

void UnbornPlayerContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold*)
{
	const int ta = a->getType();
	const int tb = b->getType();
	auto passes = [](int unborn, int other) {
		return unborn == ObjectType::Unborn && (other == ObjectType::Unborn || other == ObjectType::Player ||
		                                        other == ObjectType::OtherBro || other == ObjectType::BossPrincess);
	};
	if (passes(ta, tb) || passes(tb, ta))
		contact->SetEnabled(false);
}
