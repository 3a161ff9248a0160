#pragma once

#include "world/damage/DamageEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

#include <functional>

class BaseSound;
class ControllerVibration;
class ParticlesBody;

/// A charge with a burning wick: lit by the level, it blows a second later and keeps hurting
/// whatever touches its blast.
class ExplosionPlace final : public DefaultWorldObject,
                             public LogicEntity,
                             public DamageEntity,
                             public InteractionInventoryObject
{
public:
	/// Checks that its scene gave it a fixture that hurts.
	bool init() override;
	ExplosionPlace() = default;
	~ExplosionPlace() override = default;
	ExplosionPlace(const ExplosionPlace&) = delete;
	ExplosionPlace& operator=(const ExplosionPlace&) = delete;

	bool createView() override;
	int getType() override;

	/// Lights the wick: it hisses at the next step and the charge blows a second after.
	void ignite();
	void explode();
	bool isBurning() const { return _wickBurning; }
	bool isDamaging() const { return _damaging; }

	/// The item the blast uses up (set by the level; not owned).
	void setItemToUse(InventoryObject* item) { _itemToUse = item; }

	// LogicEntity: the wick burns down.
	void fixedUpdate(float step) override;
	// DamageEntity: the blast, from the explosion on.
	DamageInfo* getDamageInfo(DamageItem* item) override;
	// InteractionInventoryObject: the player cannot put anything here.
	bool onItemUse() override { return false; }

	// IStateble: {"_doDamage": blast flag}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	std::function<void()> onExploded;

	static constexpr float kWickTime = 1.0f;

private:
	ParticlesBody* _explosion = nullptr;
	ControllerVibration* _vibration = nullptr;
	BaseSound* _wickSound = nullptr;
	bool _wickBurning = false;
	bool _wickHissing = false;
	float _wickElapsed = 0.0f;
	bool _damaging = false;
	InventoryObject* _itemToUse = nullptr;
};
