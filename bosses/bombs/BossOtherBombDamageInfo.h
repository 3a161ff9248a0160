#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// The blast of an exploding bomb of the other brother.
class BossOtherBombDamageInfo final : public DamageInfo
{
public:
	BossOtherBombDamageInfo() { damage = 1.0f; }
	int getType() const override { return DamageType::BossOtherBombDamageInfo; }
};
