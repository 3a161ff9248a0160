#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

class BossLarva;

/// The larva's jaws as it bursts out of the ground: the player is carried off in its mouth.
class BossLarvaBiteDiveDamageInfo final : public DamageInfo
{
public:
	explicit BossLarvaBiteDiveDamageInfo(BossLarva* biter) : larva(biter) { damage = 1.0f; }
	int getType() const override { return DamageType::BossLarvaBiteDiveDamageInfo; }

	BossLarva* larva;
};
