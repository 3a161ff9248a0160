/*
 * Gives the spider's bite its own damage type id.
 */
#include "creatures/spider/SpiderDamageInfo.h"

#include "world/damage/DamageType.h"

int SpiderDamageInfo::getType() const
{
	return DamageType::SpiderDamageInfo;
}
