#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// A blow of the moon's arms or body; damage 0 when the touch was not a blow.
class BossMoonHitDamageInfo final : public DamageInfo
{
public:
	explicit BossMoonHitDamageInfo(float amount) { damage = amount; }
	int getType() const override { return DamageType::BossMoonHitDamageInfo; }
};
