/*
 * Reports the lunge under its own damage type.
 */
#include "creatures/dog/DogDashDamageInfo.h"

#include "world/damage/DamageType.h"

int DogDashDamageInfo::getType() const
{
	return DamageType::DogDashDamageInfo;
}
