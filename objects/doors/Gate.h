#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

class SkeletonAnimationBody;

/// A two-layer gate that blocks the way until a key or the level opens it.
class Gate final : public DefaultWorldObject, public InteractionInventoryObject
{
public:
	Gate() = default;
	~Gate() override = default;
	Gate(const Gate&) = delete;
	Gate& operator=(const Gate&) = delete;

	bool createView() override;
	int getType() override;

	/// Runs open; stays solid until the opening has played.
	void open();
	/// Runs shut; stays passable until the closing has played.
	void close();
	void setOpened();
	void setClosed();
	void setStateSaved(bool saved) { _saved = saved; }

	// InteractionInventoryObject: a key opens a closed gate.
	bool onItemUse() override;

	// IStateble: {"GateState": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return _saved; }
	bool hasPhysicsState() override { return false; }

	int getState() const { return static_cast<int>(_state); }

private:
	enum class State : int
	{
		Closed = 0,
		Closing = 1,
		Opening = 4,
		Opened = 5
	};

	void setState(State state, const char* animation, bool loop);
	void onSpineAnimationComplete();

	SkeletonAnimationBody* _back = nullptr;
	SkeletonAnimationBody* _front = nullptr;
	State _state = State::Closed;
	bool _saved = true;
};
