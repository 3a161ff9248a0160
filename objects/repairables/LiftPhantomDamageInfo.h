#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// The crush of a phantom lift's cabin falling on the player.
class LiftPhantomDamageInfo final : public DamageInfo
{
public:
	LiftPhantomDamageInfo() { damage = 1.0f; }
	int getType() const override { return DamageType::LiftPhantomDamageInfo; }
};
