/*
 * Gives the dive's damage its own type, which tells it from other damage.
 */
#include "creatures/larvafly/LarvaFlyDamageInfo.h"

#include "world/damage/DamageType.h"

int LarvaFlyDamageInfo::getType() const
{
	return DamageType::LarvaFlyDamageInfo;
}
