/*
 * A bite carries a fixed damage of 1 under its own type.
 */
#pragma once

#include "world/damage/DamageInfo.h"

/// A spider's bite.
class SpiderDamageInfo final : public DamageInfo
{
public:
	SpiderDamageInfo() { damage = 1.0f; }
	int getType() const override;
};
