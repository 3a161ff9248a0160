#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

#include <functional>

class SlotBattery;

/// A socket for one battery; it shows the battery through its linked slot.
class BatteryPlace final : public DefaultWorldObject, public InteractionInventoryObject
{
public:
	BatteryPlace() = default;
	~BatteryPlace() override = default;
	BatteryPlace(const BatteryPlace&) = delete;
	BatteryPlace& operator=(const BatteryPlace&) = delete;

	int getType() override;

	/// Stores the flag, passes it to the linked slot and runs the hook of the change.
	void setHasBattery(bool hasBattery);
	bool hasBattery() const { return _hasBattery; }
	/// The level links the slot that shows the battery (not owned).
	void setSlot(SlotBattery* slot) { _slot = slot; }

	// InteractionInventoryObject: one battery in, that one out.
	bool onItemUse() override;
	bool onItemTakeBack() override;

	// IStateble: {"IsHaveBattery": flag}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	std::function<void()> onInserted;
	std::function<void()> onRemoved;

private:
	bool _hasBattery = false;
	SlotBattery* _slot = nullptr;
};
