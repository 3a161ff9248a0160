#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "world/objects/InteractionActionObject.h"
#include "player/inventory/InteractionInventoryObject.h"

#include <functional>

class SkeletonAnimationBody;

/// A battery switch: a battery goes in, the Action command turns it on and off, and the battery
/// can be taken out again.
class Switcher final : public DefaultWorldObject, public InteractionInventoryObject, public InteractionActionObject
{
public:
	Switcher() = default;
	~Switcher() override = default;
	Switcher(const Switcher&) = delete;
	Switcher& operator=(const Switcher&) = delete;

	bool createView() override;
	int getType() override;

	// InteractionInventoryObject: a battery goes into an empty switch; it comes out at rest.
	bool onItemUse() override;
	bool onItemTakeBack() override;
	// InteractionActionObject: turns a switch at rest.
	bool onPlayerAction() override;

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }

	std::function<void()> turnedOnCallback;
	/// Also runs when a battery taken from a switch that was on has come out.
	std::function<void()> turnedOffCallback;

private:
	enum class State : int
	{
		TurningOff = 0,
		On = 1,
		Off = 2,
		TurningOn = 3,
		Wait = 4,
		BatteryTaken = 5
	};

	void setState(State state);
	/// Sets the state unless the callback has already moved the switch there.
	void settle(State state);
	void onAnimationComplete();

	State _state = State::Wait;
	SkeletonAnimationBody* _skeleton = nullptr;
};
