#pragma once

#include "world/damage/DamageInfo.h"

class b2Body;

/// An armour monster's sweeping arm throwing the player away from it.
class ArmorMonsterThrowDamageInfo final : public DamageInfo
{
public:
	explicit ArmorMonsterThrowDamageInfo(b2Body* source) : sourceBody(source) { damage = 1.0f; }
	int getType() const override;

	b2Body* sourceBody;
};
