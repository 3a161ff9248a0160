#pragma once

#include "world/damage/DamageInfo.h"

/// A fast headless's one-handed swing reaching its victim.
class HeadlessFastDamageInfo final : public DamageInfo
{
public:
	HeadlessFastDamageInfo() { damage = 1.0f; }
	int getType() const override;
};
