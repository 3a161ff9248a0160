/*
 * Hands a player or draggable box that touches a teleport over to the pad. preSolve sorts the pair
 * into pad, traveller and the traveller's fixture, whichever side each is on.
 */
#include "contacts/objects/TeleportObjectContactManager.h"

#include "objects/teleports/Teleport.h"
#include "world/objects/ObjectType.h"
#include "world/objects/TeleportableObject.h"

#include <box2d/b2_contact.h>

namespace
{
bool travels(int type)
{
	// Both preSolve and mayActOn ask this, so a type added here is accepted by both.
	return type == ObjectType::Player || type == ObjectType::DraggableBox;
}
} // namespace

void TeleportObjectContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                            const b2Manifold*)
{
	if (!contact->IsTouching())
		return;
	b2Fixture* fixture = nullptr;
	Teleport* pad = nullptr;
	BaseWorldObject* other = nullptr;
	if (a->getType() == ObjectType::Teleport && travels(b->getType()))
	{
		pad = dynamic_cast<Teleport*>(a);
		other = b;
		fixture = contact->GetFixtureB();
	}
	else if (b->getType() == ObjectType::Teleport && travels(a->getType()))
	{
		pad = dynamic_cast<Teleport*>(b);
		other = a;
		fixture = contact->GetFixtureA();
	}
	// other is still null when neither branch matched; the cast then gives null and nothing
	// happens.
	auto* traveller = dynamic_cast<TeleportableObject*>(other);
	if (pad && traveller && traveller->ownsFixture(fixture))
		pad->onObjectEnter(traveller, fixture);
}

bool TeleportObjectContactManager::mayActOn(int typeA, int typeB) const
{
	return (typeA == ObjectType::Teleport && travels(typeB)) || (typeB == ObjectType::Teleport && travels(typeA));
}
