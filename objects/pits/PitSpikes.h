#pragma once

#include "world/damage/DamageEntity.h"
#include "world/objects/DefaultWorldObject.h"

/// Spikes at the bottom of a pit: every touch hurts.
class PitSpikes final : public DefaultWorldObject, public DamageEntity
{
public:
	/// Checks that its scene gave it a fixture that hurts.
	bool init() override;
	PitSpikes() = default;
	~PitSpikes() override = default;
	PitSpikes(const PitSpikes&) = delete;
	PitSpikes& operator=(const PitSpikes&) = delete;

	int getType() override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	bool isStateSaved() override { return false; }
};
