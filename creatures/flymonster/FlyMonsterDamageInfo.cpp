/*
 * Tags the tentacle strike with its own DamageType value.
 */
#include "creatures/flymonster/FlyMonsterDamageInfo.h"

#include "world/damage/DamageType.h"

int FlyMonsterDamageInfo::getType() const
{
	return DamageType::FlyMonsterDamageInfo;
}
