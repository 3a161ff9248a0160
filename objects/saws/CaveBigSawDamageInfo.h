#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

class CaveBigSaw;

/// The deadly hit of a cave's big saw; names the saw that dealt it.
class CaveBigSawDamageInfo final : public DamageInfo
{
public:
	explicit CaveBigSawDamageInfo(CaveBigSaw* from) : saw(from) { damage = 1.0f; }
	int getType() const override { return DamageType::CaveBigSawDamageInfo; }

	CaveBigSaw* saw = nullptr;
};
