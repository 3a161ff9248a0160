/*
 * Tags the hit with the damage type for spikes.
 */
#include "objects/spikes/SpikeDamageInfo.h"

#include "world/damage/DamageType.h"

int SpikeDamageInfo::getType() const
{
	return DamageType::SpikeDamageInfo;
}
