/*
 * Gives the wall's hit the type number receivers can test.
 */
#include "objects/damagers/CorpseWallDamageInfo.h"

#include "world/damage/DamageType.h"

int CorpseWallDamageInfo::getType() const
{
	return DamageType::CorpseWallDamageInfo;
}
