/*
 * Carries a fixed damage of 1 and no link to the dog.
 */
#pragma once

#include "world/damage/DamageInfo.h"

/// A dog's bite.
class DogDamageInfo final : public DamageInfo
{
public:
	DogDamageInfo() { damage = 1.0f; }
	int getType() const override;
};
