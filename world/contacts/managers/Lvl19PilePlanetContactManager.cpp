/*
 * Tells a pile on either side about a new contact, unless it has already hit the ground.
 */
#include "contacts/objects/Lvl19PilePlanetContactManager.h"

#include "objects/platforms/Lvl19Pile.h"

void Lvl19PilePlanetContactManager::beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact*)
{
	Lvl19Pile* pile = dynamic_cast<Lvl19Pile*>(b);
	if (!pile)
		pile = dynamic_cast<Lvl19Pile*>(a);
	if (pile && !pile->isHitGround())
		pile->onPlanetContact();
}
