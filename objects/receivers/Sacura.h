#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"
#include "objects/receivers/SacuraLook.h"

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
	void setState(int state) { _look.setState(state); }
	/// 0 On, 1 Off, 2 not set yet.
	int getState() const { return _look.getState(); }

	// InteractionInventoryObject: only a glowing tree gives the item back, and goes out.
	bool onItemTakeBack() override;

	// IStateble: {"state": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

private:
	SacuraLook _look;
};
