#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

#include <functional>

class ControllerVibration;
class SkeletonAnimationBody;

/// A charging station with room for three batteries; full, it powers what the level wires to it.
class ElectroStation final : public DefaultWorldObject, public InteractionInventoryObject
{
public:
	ElectroStation() = default;
	~ElectroStation() override = default;
	ElectroStation(const ElectroStation&) = delete;
	ElectroStation& operator=(const ElectroStation&) = delete;

	bool createView() override;
	int getType() override;

	// InteractionInventoryObject: batteries go in and come out one at a time.
	bool onItemUse() override;
	bool onItemTakeBack() override;
	/// Hands back at most one battery per call, as its state steps down by one.
	std::vector<InventoryObject*> takeBackGivenItems(const InteractionObjectConfig* config) override;

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }
	/// 0 to 3; -1 before the view.
	int getBatteryCount() const;

	std::function<void()> onCharged;
	std::function<void()> onChanged;

private:
	// The numbers are stored in saves; they are not the battery counts.
	enum class State : int
	{
		OneBattery = 0,
		Empty = 1,
		Full = 2,
		TwoBatteries = 3,
		None = 4
	};

	/// Nothing when already there; else the animation, the rumble and the state's hook.
	void enter(State state);

	ControllerVibration* _rumble = nullptr;
	State _state = State::None;
	SkeletonAnimationBody* _skeleton = nullptr;
};
