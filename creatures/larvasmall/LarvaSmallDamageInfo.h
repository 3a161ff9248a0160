#pragma once

#include "world/damage/DamageInfo.h"

/// A small larva's bite.
class LarvaSmallDamageInfo final : public DamageInfo
{
public:
	LarvaSmallDamageInfo() { damage = 1.0f; }
	int getType() const override;
};
