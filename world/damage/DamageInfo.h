#pragma once

#include <box2d/b2_math.h>

#include <vector>

class b2Fixture;

/// The description of one hit, made by the dealer and handed to the taker.
class DamageInfo
{
public:
	DamageInfo() = default;
	virtual ~DamageInfo() = default;

	DamageInfo(const DamageInfo&) = delete;
	DamageInfo& operator=(const DamageInfo&) = delete;

	virtual float getDamage() const { return damage; }
	/// The class's damage type id.
	virtual int getType() const { return 0; }

	std::vector<b2Vec2> getContactPoints() const { return contactPoints; }

	float damage = 0.0f;
	b2Fixture* damagedFixture = nullptr;
	b2Fixture* damagingFixture = nullptr;
	/// World points of the contact that caused the hit; empty when none did.
	std::vector<b2Vec2> contactPoints;
	int value = 0;
	bool flag = false;
};
