#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

class BossMoon;

/// The moon's bite: the player it reaches ends in the moon's mouth.
class BossMoonEatDamageInfo final : public DamageInfo
{
public:
	explicit BossMoonEatDamageInfo(BossMoon* biter) : boss(biter) { damage = 1.0f; }
	int getType() const override { return DamageType::BossMoonEatDamageInfo; }

	BossMoon* boss;
};
