#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "world/objects/InteractionInventoryObject.h"

class SkeletonAnimationBody;

/// The blossoming sakura tree: it glows while it holds the player's item and goes out when the
/// item is taken back.
class Sacura final : public DefaultWorldObject, public InteractionInventoryObject
{
public:
	Sacura() = default;
	~Sacura() override = default;
	Sacura(const Sacura&) = delete;
	Sacura& operator=(const Sacura&) = delete;

	bool createView() override;
	int getType() override;

	/// 0 switches the tree On, 1 Off; the current state or any other value changes nothing.
	void setState(int state);
	/// 0 On, 1 Off, 2 not set yet.
	int getState() const { return static_cast<int>(_state); }

	// InteractionInventoryObject: only a glowing tree gives the item back, and goes out.
	bool onItemTakeBack() override;

	// IStateble: {"state": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

private:
	enum class State : int
	{
		On = 0,
		Off = 1,
		None = 2
	};

	State _state = State::None;
	SkeletonAnimationBody* _skeleton = nullptr;
};
