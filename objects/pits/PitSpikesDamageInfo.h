#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// The hit of the spikes at the bottom of a pit.
class PitSpikesDamageInfo final : public DamageInfo
{
public:
	PitSpikesDamageInfo() { damage = 1.0f; }
	int getType() const override { return DamageType::PitSpikesDamageInfo; }
};
