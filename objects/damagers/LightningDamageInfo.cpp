/*
 * Gives the lightning's hit the type number receivers can test.
 */
#include "objects/damagers/LightningDamageInfo.h"

#include "world/damage/DamageType.h"

int LightningDamageInfo::getType() const
{
	return DamageType::LightningDamageInfo;
}
