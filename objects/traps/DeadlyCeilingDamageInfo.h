#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// The crush of a deadly ceiling: harmless while it rises or hangs at the top.
class DeadlyCeilingDamageInfo final : public DamageInfo
{
public:
	explicit DeadlyCeilingDamageInfo(float value) { damage = value; }
	int getType() const override { return DamageType::DeadlyCeilingDamageInfo; }
};
