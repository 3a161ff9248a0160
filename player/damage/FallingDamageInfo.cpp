/*
 * Tells damage handlers that the hit is a hard landing.
 */
#include "player/damage/FallingDamageInfo.h"

#include "world/damage/DamageType.h"

int FallingDamageInfo::getType() const
{
	return DamageType::FallingDamageInfo;
}
