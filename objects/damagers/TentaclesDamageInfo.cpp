/*
 * Labels a tentacle hit with its damage type number.
 */
#include "objects/damagers/TentaclesDamageInfo.h"

#include "world/damage/DamageType.h"

int TentaclesDamageInfo::getType() const
{
	return DamageType::TentaclesDamageInfo;
}
