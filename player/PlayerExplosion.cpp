/*
 * Supplies the blast zone's type id and allocates a new damage record for each request.
 */
#include "player/PlayerExplosion.h"

#include "player/damage/PlayerExplosionDamageInfo.h"
#include "world/objects/ObjectType.h"

int PlayerExplosion::getType()
{
	return ObjectType::PlayerExplosion;
}

DamageInfo* PlayerExplosion::getDamageInfo(DamageItem*)
{
	return new PlayerExplosionDamageInfo();
}
