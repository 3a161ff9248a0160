#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// The other brother's dark wave reaching someone. Made with every field cleared; the maker
/// sets the damage.
class OtherBroDarkWaveDamageInfo final : public DamageInfo
{
public:
	OtherBroDarkWaveDamageInfo() = default;
	int getType() const override { return DamageType::OtherBroDarkWaveDamageInfo; }
};
