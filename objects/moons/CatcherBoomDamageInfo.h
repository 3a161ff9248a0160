#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// The blast of an overloaded catcher.
class CatcherBoomDamageInfo final : public DamageInfo
{
public:
	CatcherBoomDamageInfo() { damage = 1.0f; }
	int getType() const override { return DamageType::CatcherBoomDamageInfo; }
};
