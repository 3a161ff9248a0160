#pragma once

#include "world/damage/DamageInfo.h"

class Dog;

/// A dog's lunge; it knows the dog, so a door it smashes knows who came.
class DogDashDamageInfo final : public DamageInfo
{
public:
	explicit DogDashDamageInfo(Dog* source) : source(source) { damage = 1.0f; }
	int getType() const override;

	Dog* source;
};
