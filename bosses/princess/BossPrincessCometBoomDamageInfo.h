#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// A princess's comet striking what it falls on, or caught in its blast.
class BossPrincessCometBoomDamageInfo final : public DamageInfo
{
public:
	BossPrincessCometBoomDamageInfo() { damage = 1.0f; }
	int getType() const override { return DamageType::BossPrincessCometBoomDamageInfo; }
};
