#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// The burn of a cage's curtain of sparks on the player standing against it.
class CageCurtainDamageInfo final : public DamageInfo
{
public:
	CageCurtainDamageInfo() { damage = 1.0f; }
	int getType() const override { return DamageType::CageCurtainDamageInfo; }
};
