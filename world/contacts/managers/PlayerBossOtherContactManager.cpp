/*
 * Starts the boss's attack when the player touches him, and lets the two pass through each other.
 */
#include "contacts/bosses/PlayerBossOtherContactManager.h"

#include "bosses/other/BossOther.h"
#include "player/Player.h"
#include "world/objects/BaseWorldObject.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

void PlayerBossOtherContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                             const b2Manifold*)
{
	if (!contact->IsTouching() || !mayActOn(a->getType(), b->getType()))
		return;
	// mayActOn has confirmed one player and one boss, so whichever is not the boss is the player.
	BaseWorldObject* bossObject = a->getType() == ObjectType::BossOther ? a : b;
	BaseWorldObject* playerObject = bossObject == a ? b : a;
	if (auto* boss = dynamic_cast<BossOther*>(bossObject))
	{
		// The touching player is the one he fights, when the level has not told him yet.
		if (!boss->getPlayer())
			boss->setPlayer(dynamic_cast<Player*>(playerObject));
		// Asked again at each touching pre-solve, so an attack refused at first can still start
		// during the same contact.
		if (boss->canStartAttack())
			boss->startAttack();
	}
	contact->SetEnabled(false);
}

bool PlayerBossOtherContactManager::mayActOn(int typeA, int typeB) const
{
	return (typeA == ObjectType::Player && typeB == ObjectType::BossOther) ||
	       (typeB == ObjectType::Player && typeA == ObjectType::BossOther);
}
