/*
 * Gives the bite its own damage type, so receivers can tell it apart.
 */
#include "creatures/larvasmall/LarvaSmallDamageInfo.h"

#include "world/damage/DamageType.h"

int LarvaSmallDamageInfo::getType() const
{
	return DamageType::LarvaSmallDamageInfo;
}
