#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// A plain touch of the larva.
class BossLarvaDamageInfo final : public DamageInfo
{
public:
	BossLarvaDamageInfo() { damage = 1.0f; }
	int getType() const override { return DamageType::BossLarvaDamageInfo; }
};
