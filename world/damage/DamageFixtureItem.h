#pragma once

#include "world/damage/DamageItem.h"

class b2Fixture;

/// A damage fixture of the dealer touches a damageable fixture of the taker.
class DamageFixtureItem final : public DamageItem
{
public:
	static constexpr int kKind = 0;

	DamageFixtureItem(b2Fixture* damaging, b2Fixture* damaged) : damagingFixture(damaging), damagedFixture(damaged) {}

	int getKind() const override { return kKind; }

	b2Fixture* damagingFixture;
	b2Fixture* damagedFixture;
};
