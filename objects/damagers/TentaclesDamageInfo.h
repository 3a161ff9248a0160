#pragma once

#include "world/damage/DamageInfo.h"

class Tentacles;

/// A lash of the tentacles: full while they attack, nothing otherwise.
class TentaclesDamageInfo final : public DamageInfo
{
public:
	TentaclesDamageInfo(Tentacles* source, float amount) : tentacles(source) { damage = amount; }
	int getType() const override;

	Tentacles* tentacles;
};
