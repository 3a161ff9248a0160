/*
 * Gives the smash its own damage type, telling it from the throw.
 */
#include "creatures/armormonster/ArmorMonsterSmashDamageInfo.h"

#include "world/damage/DamageType.h"

int ArmorMonsterSmashDamageInfo::getType() const
{
	return DamageType::ArmorMonsterSmashDamageInfo;
}
