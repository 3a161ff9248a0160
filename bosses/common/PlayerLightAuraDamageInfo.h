#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// The player's light aura reaching a light-shy boss object (the bombs, the princess). Made with
/// every field cleared; the maker sets the damage.
class PlayerLightAuraDamageInfo final : public DamageInfo
{
public:
	PlayerLightAuraDamageInfo() = default;
	int getType() const override { return DamageType::PlayerLightAuraDamageInfo; }
};
