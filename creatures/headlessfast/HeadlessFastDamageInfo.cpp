/*
 * Gives the swing its own damage type, distinguishing it from other damage.
 */
#include "creatures/headlessfast/HeadlessFastDamageInfo.h"

#include "world/damage/DamageType.h"

int HeadlessFastDamageInfo::getType() const
{
	return DamageType::HeadlessFastDamageInfo;
}
