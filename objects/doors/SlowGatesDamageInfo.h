#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// The hit of a heavy gate rising or standing up.
class SlowGatesDamageInfo final : public DamageInfo
{
public:
	explicit SlowGatesDamageInfo(float hit) { damage = hit; }
	int getType() const override { return DamageType::SlowGatesDamageInfo; }
};
