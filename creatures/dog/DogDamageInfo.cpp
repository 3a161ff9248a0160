/*
 * Reports the bite under its own damage type.
 */
#include "creatures/dog/DogDamageInfo.h"

#include "world/damage/DamageType.h"

int DogDamageInfo::getType() const
{
	return DamageType::DogDamageInfo;
}
