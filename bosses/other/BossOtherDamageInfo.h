#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// A hit of the Other boss: its sword while the strike is open (1.0, else 0.0) or its dark wave.
class BossOtherDamageInfo final : public DamageInfo
{
public:
	explicit BossOtherDamageInfo(float value) { damage = value; }
	int getType() const override { return DamageType::BossOtherDamageInfo; }
};
