#pragma once

#include "world/damage/DamageEntity.h"
#include "world/objects/DefaultWorldObject.h"

class ParticlesBody;

/// A curtain of light rays that burns what crosses it while the level has it switched on.
class CrossingRays final : public DefaultWorldObject, public DamageEntity
{
public:
	/// Checks that its scene gave it a fixture that hurts.
	bool init() override;
	CrossingRays() = default;
	~CrossingRays() override = default;
	CrossingRays(const CrossingRays&) = delete;
	CrossingRays& operator=(const CrossingRays&) = delete;

	bool createView() override;
	int getType() override;

	void setEnabled(bool enabled);
	bool isEnabled() const { return _enabled; }

	// DamageEntity: a full hit while enabled.
	DamageInfo* getDamageInfo(DamageItem* item) override;

	// IStateble: {"Enabled": flag}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

private:
	ParticlesBody* _particles = nullptr;
	bool _enabled = false;
};
