#pragma once

#include "world/damage/DamageEntity.h"
#include "world/objects/DefaultWorldObject.h"

/// An explosion zone: whatever damageable part its damage fixtures touch takes a blast.
class PlayerExplosion final : public DefaultWorldObject, public DamageEntity
{
public:
	PlayerExplosion() = default;
	~PlayerExplosion() override = default;

	PlayerExplosion(const PlayerExplosion&) = delete;
	PlayerExplosion& operator=(const PlayerExplosion&) = delete;

	int getType() override;
	/// A fresh blast for every touch, whatever was touched.
	DamageInfo* getDamageInfo(DamageItem* item) override;
};
