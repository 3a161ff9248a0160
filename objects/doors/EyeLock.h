#pragma once

#include "world/objects/DefaultWorldObject.h"

class BaseSound;
class SkeletonAnimationBody;

/// One eye of an eye lock: the level's lock handler opens and closes it; it shows and sounds it.
class EyeLock final : public DefaultWorldObject
{
public:
	EyeLock() = default;
	~EyeLock() override = default;
	EyeLock(const EyeLock&) = delete;
	EyeLock& operator=(const EyeLock&) = delete;

	bool createView() override;
	int getType() override;

	/// From Closed only.
	void open();
	/// From Opened only.
	void close();
	bool isOpened() const { return _state == State::Opened; }
	bool isClosed() const { return _state == State::Closed; }

	// IStateble: {"State": state number}; the eye's bodies are not saved.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return false; }

	int getState() const { return static_cast<int>(_state); }

private:
	enum class State : int
	{
		Closing = 0,
		Closed = 1,
		Opening = 2,
		Opened = 3
	};

	void setState(State state);
	void onSpineAnimationComplete();

	SkeletonAnimationBody* _skeleton = nullptr;
	State _state = State::Closed;
	BaseSound* _openSound = nullptr;
	BaseSound* _closeSound = nullptr;
};
