#pragma once

#include "world/damage/DamageInfo.h"

/// An unborn's jumping lunge reaching its victim.
class UnbornJumpDamageInfo final : public DamageInfo
{
public:
	UnbornJumpDamageInfo() { damage = 1.0f; }
	int getType() const override;
};
