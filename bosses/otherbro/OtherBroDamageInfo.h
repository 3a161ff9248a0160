#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// A hit of the other brother's sword or body.
class OtherBroDamageInfo final : public DamageInfo
{
public:
	OtherBroDamageInfo() { damage = 1.0f; }
	int getType() const override { return DamageType::OtherBroDamageInfo; }
};
