#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

#include <functional>

class SkeletonAnimationBody;

/// A power cage: it carries power while a battery sits in it; the level can hold it powered so
/// that only the catcher key is taken.
class PowerCage final : public DefaultWorldObject, public InteractionInventoryObject
{
public:
	PowerCage() = default;
	~PowerCage() override = default;
	PowerCage(const PowerCage&) = delete;
	PowerCage& operator=(const PowerCage&) = delete;

	bool createView() override;
	int getType() override;

	/// Powered without a hook (the level's own switch-on).
	void powerOn();
	/// Held powered: only the catcher key goes in and nothing comes out.
	void setLocked();

	// InteractionInventoryObject
	bool onItemUse() override;
	bool onItemTakeBack() override;

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return true; }

	int getState() const { return static_cast<int>(_state); }

	std::function<void()> onPowerOn;
	std::function<void()> onPowerOff;

private:
	enum class State : int
	{
		Powered = 0,
		NoPower = 1,
		Held = 2,
		Built = 3
	};

	void setState(State state);

	State _state = State::Built;
	SkeletonAnimationBody* _skeleton = nullptr;
};
