/*
 * Asks by cast, so null or another class answers false.
 */
#include "contacts/player/DeadHeroContact.h"

#include "player/Player.h"

bool DeadHeroContact::isDeadHero(const BaseWorldObject* object)
{
	const auto* player = dynamic_cast<const Player*>(object);
	return player && player->isDead();
}
