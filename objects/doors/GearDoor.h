#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

class SkeletonAnimationBody;

/// A small door worked by a gear: broken until the player puts the gear in.
class GearDoor final : public DefaultWorldObject, public InteractionInventoryObject
{
public:
	GearDoor() = default;
	~GearDoor() override = default;
	GearDoor(const GearDoor&) = delete;
	GearDoor& operator=(const GearDoor&) = delete;

	bool createView() override;
	int getType() override;

	// InteractionInventoryObject: the gear goes in while broken and comes out while waiting.
	bool onItemUse() override;
	bool onItemTakeBack() override;

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// The gears turn ("Work") or rest ("Wait") while their door moves or stands.
	void showWork() { setState(State::Work); }
	void showWait() { setState(State::Wait); }

	int getState() const { return static_cast<int>(_state); }

private:
	enum class State : int
	{
		Broken = 0,
		Work = 1,
		Wait = 2,
		None = 3
	};

	void setState(State state);

	State _state = State::None;
	SkeletonAnimationBody* _skeleton = nullptr;
};
