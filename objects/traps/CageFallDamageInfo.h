#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// The crush of a falling cage on whatever stands under it.
class CageFallDamageInfo final : public DamageInfo
{
public:
	CageFallDamageInfo() { damage = 1.0f; }
	int getType() const override { return DamageType::CageFallDamageInfo; }
};
