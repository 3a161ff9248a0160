#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

class Moon;

/// The rain of an awake moon; harmless in itself, the player decides what it does.
class MoonRainDamageInfo final : public DamageInfo
{
public:
	explicit MoonRainDamageInfo(Moon* moon) : _moon(moon) {}
	int getType() const override { return DamageType::MoonRainDamageInfo; }
	Moon* getMoon() const { return _moon; }

private:
	Moon* _moon;
};
