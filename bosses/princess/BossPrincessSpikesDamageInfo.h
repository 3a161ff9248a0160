#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// A spike of the princess's row; harmless (damage 0) while the spikes lie in the ground.
class BossPrincessSpikesDamageInfo final : public DamageInfo
{
public:
	explicit BossPrincessSpikesDamageInfo(float amount) { damage = amount; }
	int getType() const override { return DamageType::BossPrincessSpikesDamageInfo; }
};
