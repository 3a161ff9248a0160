/*
 * Reports the damage type of an unborn's lunge, DamageType::UnbornJumpDamageInfo.
 */
#include "creatures/unborn/UnbornJumpDamageInfo.h"

#include "world/damage/DamageType.h"

int UnbornJumpDamageInfo::getType() const
{
	return DamageType::UnbornJumpDamageInfo;
}
