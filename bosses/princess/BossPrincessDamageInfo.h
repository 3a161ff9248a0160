#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// A paw, mouth or spike of the princess reaching the player.
class BossPrincessDamageInfo final : public DamageInfo
{
public:
	BossPrincessDamageInfo() { damage = 1.0f; }
	int getType() const override { return DamageType::BossPrincessDamageInfo; }
};
