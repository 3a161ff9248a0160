/*
 * Gives the shocker's hit the type number receivers can test.
 */
#include "objects/damagers/ShockerDamageInfo.h"

#include "world/damage/DamageType.h"

int ShockerDamageInfo::getType() const
{
	return DamageType::ShockerDamageInfo;
}
