#pragma once

#include "world/damage/DamageEntity.h"
#include "world/objects/DefaultWorldObject.h"

/// A deadly area (a pit of spikes, a grinder) that the level can switch off with its bodies.
class CommonDamager final : public DefaultWorldObject, public DamageEntity
{
public:
	/// Checks that its scene gave it a fixture that hurts.
	bool init() override;
	CommonDamager() = default;
	~CommonDamager() override = default;
	CommonDamager(const CommonDamager&) = delete;
	CommonDamager& operator=(const CommonDamager&) = delete;

	int getType() override;

	/// An inactive damager's bodies leave the world, so it touches nothing.
	void setActive(bool active);
	bool isActive() const { return _active; }

	// DamageEntity: always a full hit.
	DamageInfo* getDamageInfo(DamageItem* item) override;

	// IStateble: {"Active": flag}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

private:
	bool _active = true;
};
