#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

#include <functional>

class SkeletonAnimationBody;

/// A locked chest that opens when the player uses the right key on it.
class KeyPlace final : public DefaultWorldObject, public InteractionInventoryObject
{
public:
	KeyPlace() = default;
	~KeyPlace() override = default;
	KeyPlace(const KeyPlace&) = delete;
	KeyPlace& operator=(const KeyPlace&) = delete;

	bool createView() override;
	int getType() override;

	/// Plays the opening and its jingle; the hook runs when the opening has ended.
	void open();

	// InteractionInventoryObject: a key goes in only while the chest is closed and the level agrees.
	bool onItemUse() override;

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }

	std::function<void()> onOpened;

private:
	enum class State : int
	{
		Closed = 0,
		Opening = 1,
		Open = 2
	};

	void setAnimation(const char* name, bool loop);

	SkeletonAnimationBody* _skeleton = nullptr;
	State _state = State::Closed;
};
