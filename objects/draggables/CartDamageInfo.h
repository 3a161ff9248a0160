#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// The hit of a cart running into something; harmless unless the cart is fast.
class CartDamageInfo final : public DamageInfo
{
public:
	int getType() const override { return DamageType::CartDamageInfo; }
};
