/*
 * Reports the damage type of an unborn's punch, DamageType::UnbornDamageInfo.
 */
#include "creatures/unborn/UnbornDamageInfo.h"

#include "world/damage/DamageType.h"

int UnbornDamageInfo::getType() const
{
	return DamageType::UnbornDamageInfo;
}
