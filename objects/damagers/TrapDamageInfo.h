#pragma once

#include "world/damage/DamageInfo.h"

/// A falling trap's blow: full while the trap moves fast, nothing once it has slowed.
class TrapDamageInfo final : public DamageInfo
{
public:
	explicit TrapDamageInfo(float amount) { damage = amount; }
	int getType() const override;
};
