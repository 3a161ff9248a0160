#pragma once

#include "world/damage/DamageInfo.h"

class Lightning;

/// A lightning's hit: it names the lightning, so a receiver can make an idle one strike.
class LightningDamageInfo final : public DamageInfo
{
public:
	LightningDamageInfo(Lightning* source, float amount) : lightning(source) { damage = amount; }
	int getType() const override;

	Lightning* lightning;
};
