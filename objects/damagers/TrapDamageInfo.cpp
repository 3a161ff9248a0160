/*
 * Labels a trap's blow with its damage type number.
 */
#include "objects/damagers/TrapDamageInfo.h"

#include "world/damage/DamageType.h"

int TrapDamageInfo::getType() const
{
	return DamageType::TrapDamageInfo;
}
