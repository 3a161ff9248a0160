#pragma once

#include "objects/mechanisms/PrismaticMechanism.h"
#include "world/damage/DamageEntity.h"

class BaseSound;

/// A ceiling block that a level script lowers on the player and raises again; it crushes while
/// it comes down or rests at the bottom.
class DeadlyCeiling final : public PrismaticMechanism, public DamageEntity
{
public:
	/// Checks that its scene gave it a fixture that hurts.
	bool init() override;
	DeadlyCeiling() = default;
	~DeadlyCeiling() override = default;
	DeadlyCeiling(const DeadlyCeiling&) = delete;
	DeadlyCeiling& operator=(const DeadlyCeiling&) = delete;

	bool createView() override;
	int getType() override;

	void moveToUpperLimit() override;
	void moveToLowerLimit() override;
	void onUpperLimitReached() override;
	void onLowerLimitReached() override;

	// DamageEntity: full damage while coming down or resting at the bottom, none otherwise.
	DamageInfo* getDamageInfo(DamageItem* item) override;

	bool isStateSaved() override { return true; }

private:
	void setProgression(float value);

	BaseSound* _movingSound = nullptr;
};
