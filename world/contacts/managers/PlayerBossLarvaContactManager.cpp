#include "world/contacts/managers/PlayerBossLarvaContactManager.h"

#include "world/objects/BaseWorldObject.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

void PlayerBossLarvaContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold*)
{
	const int ta = a->getType();
	const int tb = b->getType();
	auto is = [ta, tb](int x, int y) { return (ta == x && tb == y) || (ta == y && tb == x); };
	if (is(ObjectType::Player, ObjectType::BossLarva) || is(ObjectType::Player, ObjectType::LarvaSmall) ||
	    is(ObjectType::BossLarva, ObjectType::LarvaSmall))
		contact->SetEnabled(false);
}
