#pragma once

#include "world/damage/DamageInfo.h"

/// The player's own hit when it lands after falling hard for too long.
class FallingDamageInfo final : public DamageInfo
{
public:
	FallingDamageInfo() { damage = 1.0f; }
	int getType() const override;
};
