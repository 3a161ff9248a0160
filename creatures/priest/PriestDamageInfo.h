#pragma once

#include "world/damage/DamageInfo.h"

/// A priest's fist or crook reaching its victim.
class PriestDamageInfo final : public DamageInfo
{
public:
	PriestDamageInfo() { damage = 1.0f; }
	int getType() const override;
};
