#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"
#include "objects/receivers/SacuraLook.h"

#include <functional>

/// The sakura stone: dark until the player lays an item on it, then it lights up for good.
class SacuraStone final : public DefaultWorldObject, public InteractionInventoryObject
{
public:
	SacuraStone() = default;
	~SacuraStone() override = default;
	SacuraStone(const SacuraStone&) = delete;
	SacuraStone& operator=(const SacuraStone&) = delete;

	bool createView() override;
	int getType() override;

	/// 0 lights the stone, 1 darkens it; the current state or any other value changes nothing.
	void setState(int state) { _look.setState(state); }
	/// 0 On, 1 Off, 2 not set yet.
	int getState() const { return _look.getState(); }

	// InteractionInventoryObject: only a dark stone takes an item, and lights up.
	bool onItemUse() override;

	// IStateble: {"state": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// Runs each time an item lights the stone (set by the level script).
	std::function<void()> onLit;

private:
	SacuraLook _look;
};
