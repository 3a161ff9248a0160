#include "contacts/bosses/PlayerBossLarvaContactManager.h"

#include "world/objects/BaseWorldObject.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

// The pairs the rule names walk through each other; the rule is the one the router asks.
void PlayerBossLarvaContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold*)
{
	if (mayActOn(a->getType(), b->getType()))
		contact->SetEnabled(false);
}

bool PlayerBossLarvaContactManager::mayActOn(int typeA, int typeB) const
{
	auto is = [typeA, typeB](int x, int y) { return (typeA == x && typeB == y) || (typeA == y && typeB == x); };
	return is(ObjectType::Player, ObjectType::BossLarva) || is(ObjectType::Player, ObjectType::LarvaSmall) ||
	       is(ObjectType::BossLarva, ObjectType::LarvaSmall);
}
