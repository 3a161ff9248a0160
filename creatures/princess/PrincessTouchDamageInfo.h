#pragma once

#include "world/damage/DamageInfo.h"

/// The hurt of touching the princess while she cries or walks.
class PrincessTouchDamageInfo final : public DamageInfo
{
public:
	PrincessTouchDamageInfo() { damage = 1.0f; }
	int getType() const override;
};
