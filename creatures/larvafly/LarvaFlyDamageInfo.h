#pragma once

#include "world/damage/DamageInfo.h"

/// A fly larva's dive.
class LarvaFlyDamageInfo final : public DamageInfo
{
public:
	LarvaFlyDamageInfo() { damage = 1.0f; }
	int getType() const override;
};
