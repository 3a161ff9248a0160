#pragma once

#include "world/damage/DamageInfo.h"

/// An unborn's punch reaching its victim.
class UnbornDamageInfo final : public DamageInfo
{
public:
	UnbornDamageInfo() { damage = 1.0f; }
	int getType() const override;
};
