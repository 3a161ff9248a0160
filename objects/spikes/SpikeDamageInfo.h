#pragma once

#include "world/damage/DamageInfo.h"

class Spike;

/// A spike's stab: always a full hit, naming the spike.
class SpikeDamageInfo final : public DamageInfo
{
public:
	explicit SpikeDamageInfo(Spike* source) : spike(source) { damage = 1.0f; }
	int getType() const override;

	Spike* spike;
};
