#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "world/objects/InteractionActionObject.h"
#include "player/inventory/InteractionInventoryObject.h"

#include <functional>

class BaseSound;
class PhysicsParticles;
class SkeletonAnimationBody;

/// A lever flipped up and down with the Action command; a broken one takes a spare part, and a
/// wrench breaks it for good.
class UpdownSwitcher final : public DefaultWorldObject, public InteractionActionObject, public InteractionInventoryObject
{
public:
	UpdownSwitcher() = default;
	~UpdownSwitcher() override = default;
	UpdownSwitcher(const UpdownSwitcher&) = delete;
	UpdownSwitcher& operator=(const UpdownSwitcher&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void switchUp();
	void switchDown();
	void breakForever();

	// InteractionActionObject: flips a working lever.
	bool onPlayerAction() override;
	// InteractionInventoryObject: the spare part repairs, the wrench breaks; nothing comes back.
	bool onItemUse() override;
	bool onItemTakeBack() override { return false; }

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }
	/// The first flip after a repair goes up (true, the default) or down.
	void setRepairedFlipsUp(bool up) { _stateAfterRepair = up ? State::Up : State::Down; }
	/// The burst of the final break (set by the level; not owned).
	void setParticles(PhysicsParticles* particles) { _particles = particles; }

	std::function<void()> onSwitchedUp;
	std::function<void()> onSwitchedDown;
	std::function<void()> onBrokenForever;

private:
	enum class State : int
	{
		Down = 0,
		Broken = 1,
		Wait = 2,
		BrokenForever = 3,
		Up = 4
	};

	void setState(State state);

	State _initialState = State::Broken;
	State _stateAfterRepair = State::Up;
	State _state = State::Down;
	SkeletonAnimationBody* _skeleton = nullptr;
	BaseSound* _switchSound = nullptr;
	BaseSound* _handleSound = nullptr;
	BaseSound* _sparksSound = nullptr;
	b2Body* _mainBody = nullptr;
	PhysicsParticles* _particles = nullptr;
};
