/*
 * Switches off contacts between a dog and the types it runs through, and asks a barrier to break
 * when a dog touches it. The first is done before each solve, because Box2D enables the contact
 * again every step; the second happens once, when the touch begins.
 */
#include "contacts/creatures/DogObjectContactManager.h"

#include "objects/breakables/BreakableBarrier.h"
#include "world/objects/BaseWorldObject.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

void DogObjectContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold*)
{
	const int ta = a->getType();
	const int tb = b->getType();
	auto passes = [](int dog, int other) {
		return dog == ObjectType::Dog &&
		       (other == ObjectType::Player || other == ObjectType::Headless || other == ObjectType::Dog);
	};
	if (passes(ta, tb) || passes(tb, ta))
		contact->SetEnabled(false);
}

void DogObjectContactManager::beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact*)
{
	// With two dogs, the other is simply B, and the barrier test turns it away.
	BaseWorldObject* other = a->getType() == ObjectType::Dog ? b : b->getType() == ObjectType::Dog ? a : nullptr;
	if (!other || other->getType() != ObjectType::BreakableBarrier)
		return;
	if (auto* barrier = dynamic_cast<BreakableBarrier*>(other))
		barrier->requestBreakDown();
}

// Has to cover the barrier as well as the types a dog passes through, so one dog is enough.
bool DogObjectContactManager::mayActOn(int typeA, int typeB) const
{
	return typeA == ObjectType::Dog || typeB == ObjectType::Dog;
}
