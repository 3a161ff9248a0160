#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// The crush of a cart lift's cabin coming down on the player.
class CartLiftDamageInfo final : public DamageInfo
{
public:
	CartLiftDamageInfo() { damage = 1.0f; }
	int getType() const override { return DamageType::CartLiftDamageInfo; }
};
