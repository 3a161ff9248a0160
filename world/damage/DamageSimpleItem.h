#pragma once

#include "world/damage/DamageItem.h"

/// Asks a dealer for its current hit outside any contact (level scripts, handlers).
class DamageSimpleItem final : public DamageItem
{
public:
	static constexpr int kKind = 1;

	int getKind() const override { return kKind; }
};
