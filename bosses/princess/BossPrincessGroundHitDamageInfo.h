#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// The princess's tails striking the ground under the player.
class BossPrincessGroundHitDamageInfo final : public DamageInfo
{
public:
	BossPrincessGroundHitDamageInfo() { damage = 1.0f; }
	int getType() const override { return DamageType::BossPrincessGroundHitDamageInfo; }
};
