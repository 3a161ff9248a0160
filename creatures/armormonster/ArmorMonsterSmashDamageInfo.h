#pragma once

#include "world/damage/DamageInfo.h"

/// An armour monster's arm smashing down on the player.
class ArmorMonsterSmashDamageInfo final : public DamageInfo
{
public:
	ArmorMonsterSmashDamageInfo() { damage = 1.0f; }
	int getType() const override;
};
