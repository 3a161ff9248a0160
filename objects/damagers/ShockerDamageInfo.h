#pragma once

#include "world/damage/DamageInfo.h"

/// A shocker's discharge: a full electric hit.
class ShockerDamageInfo final : public DamageInfo
{
public:
	ShockerDamageInfo() { damage = 1.0f; }
	int getType() const override;
};
