#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

/// The hit of an armed box falling on something.
class DraggableBoxDamageInfo final : public DamageInfo
{
public:
	DraggableBoxDamageInfo() { damage = 1.0f; }
	int getType() const override { return DamageType::DraggableBoxDamageInfo; }
};
