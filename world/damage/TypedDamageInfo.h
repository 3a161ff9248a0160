#pragma once

#include "world/damage/DamageInfo.h"

/// A full-strength hit whose type alone says who dealt it (a blast, a ray, a falling brick).
class TypedDamageInfo final : public DamageInfo
{
public:
	explicit TypedDamageInfo(int type, float amount = 1.0f) : _type(type) { damage = amount; }
	int getType() const override { return _type; }

private:
	int _type;
};
