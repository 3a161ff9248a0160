#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// The larva's head coming down on the ground: it squashes what it lands on.
class BossLarvaSmashDamageInfo final : public DamageInfo
{
public:
	BossLarvaSmashDamageInfo() { damage = 1.0f; }
	int getType() const override { return DamageType::BossLarvaSmashDamageInfo; }
};
