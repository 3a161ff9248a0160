/*
 * Gives damage from touching the princess its own type id.
 */
#include "creatures/princess/PrincessTouchDamageInfo.h"

#include "world/damage/DamageType.h"

int PrincessTouchDamageInfo::getType() const
{
	return DamageType::PrincessTouchDamageInfo;
}
