#pragma once

#include "world/damage/DamageInfo.h"

/// A fly monster's tentacle strike.
class FlyMonsterDamageInfo final : public DamageInfo
{
public:
	FlyMonsterDamageInfo() { damage = 1.0f; }
	int getType() const override;
};
