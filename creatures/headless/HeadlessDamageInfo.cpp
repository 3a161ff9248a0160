/*
 * Gives the headless's swing the type number that tells it apart.
 */
#include "creatures/headless/HeadlessDamageInfo.h"

#include "world/damage/DamageType.h"

int HeadlessDamageInfo::getType() const
{
	return DamageType::HeadlessDamageInfo;
}
