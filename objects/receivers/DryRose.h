#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

class SkeletonAnimationBody;

/// A dry rose bush that grows into flowers when the player applies the right item.
class DryRose final : public DefaultWorldObject, public InteractionInventoryObject
{
public:
	DryRose() = default;
	~DryRose() override = default;
	DryRose(const DryRose&) = delete;
	DryRose& operator=(const DryRose&) = delete;

	bool createView() override;
	int getType() override;

	// InteractionInventoryObject: only a dry rose takes the item.
	bool onItemUse() override;

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }

private:
	enum class State : int
	{
		Dry = 0,
		Flowers = 1,
		Grow = 2
	};

	void setState(State state);

	State _state = State::Dry;
	SkeletonAnimationBody* _skeleton = nullptr;
};
