#pragma once

#include "world/damage/DamageInfo.h"

/// A headless's weapon swing reaching its victim.
class HeadlessDamageInfo final : public DamageInfo
{
public:
	HeadlessDamageInfo() { damage = 1.0f; }
	int getType() const override;
};
