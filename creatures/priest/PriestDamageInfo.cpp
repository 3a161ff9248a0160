/*
 * Gives the priest's strikes their own damage type number.
 */
#include "creatures/priest/PriestDamageInfo.h"

#include "world/damage/DamageType.h"

int PriestDamageInfo::getType() const
{
	return DamageType::PriestDamageInfo;
}
