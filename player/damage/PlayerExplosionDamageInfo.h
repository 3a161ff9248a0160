#pragma once

#include "world/damage/DamageInfo.h"

/// The hit of an explosion zone set off around the player.
class PlayerExplosionDamageInfo final : public DamageInfo
{
public:
	static constexpr int kType = 21;

	PlayerExplosionDamageInfo() { damage = 1.0f; }

	int getType() const override { return kType; }
};
