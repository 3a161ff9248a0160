#pragma once

#include "objects/items/SpriteApplicableBodyBlinkObject.h"
#include "player/InventoryObject.h"

/// A pick-up item drawn as a flickering picture; a bell rings when it lands on the ground.
class SpriteInventoryObject final : public SpriteApplicableBodyBlinkObject, public InventoryObject
{
public:
	SpriteInventoryObject() = default;
	~SpriteInventoryObject() override = default;

	bool init() override;
	int getType() override;

	/// Only while it lies in the world; a hidden one stays where it faded.
	void updateSpritePlacement(float dt) override;

	// InventoryObject
	void appear() override;
	void disappear() override;
	void stopMotion() override;
	void placeAt(float x, float y, float angle) override;

	// IStateble: {"InventoryStatus": the item's state}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// It touched a ground fixture.
	void onGroundContact();
	bool isLanded() const { return _landed; }
	void setLanded(bool landed) { _landed = landed; }

private:
	bool _landed = false;
};
