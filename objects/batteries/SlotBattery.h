#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

class ControllerVibration;

/// The battery seen in a battery slot: it fades in and hums on the controller while it is in.
class SlotBattery final : public DefaultWorldObject, public InteractionInventoryObject
{
public:
	SlotBattery() = default;
	~SlotBattery() override = default;
	SlotBattery(const SlotBattery&) = delete;
	SlotBattery& operator=(const SlotBattery&) = delete;

	bool createView() override;
	int getType() override;

	/// Fades and hums for the value even when it does not change.
	void setHaveBattery(bool hasBattery);
	bool hasBattery() const { return _hasBattery; }

	/// Out when in; false without a battery.
	bool takeBattery();
	/// In when out; false with one in.
	bool putBattery();

	// InteractionInventoryObject: taking an item back takes the battery, applying one puts it.
	bool onItemTakeBack() override { return takeBattery(); }
	bool onItemUse() override { return putBattery(); }

	// IStateble: {"IsHaveBattery": flag}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

private:
	void show(bool in);

	bool _hasBattery = false;
	ControllerVibration* _humVibration = nullptr;
};
