/*
 * Gives the throw its own damage type, telling it from the smash.
 */
#include "creatures/armormonster/ArmorMonsterThrowDamageInfo.h"

#include "world/damage/DamageType.h"

int ArmorMonsterThrowDamageInfo::getType() const
{
	return DamageType::ArmorMonsterThrowDamageInfo;
}
