#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// The blast where a comet came down; damage 0 while it is disarmed.
class BossMoonCometBoomDamageInfo final : public DamageInfo
{
public:
	explicit BossMoonCometBoomDamageInfo(float amount) { damage = amount; }
	int getType() const override { return DamageType::BossMoonCometBoomDamageInfo; }
};
