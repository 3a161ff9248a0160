#pragma once

#include "world/objects/DefaultActionObject.h"

#include <functional>

class BaseSound;
class ControllerVibration;
class SkeletonAnimationBody;

/// The post where the level remembers the player's progress: touched once, it switches on its
/// linked objects and has the level save.
class CheckPoint final : public DefaultActionObject
{
public:
	CheckPoint() = default;
	~CheckPoint() override = default;

	bool createView() override;
	int getType() override;

	// IAction: start is reaching the checkpoint; stop switches the linked objects off.
	bool start() override;
	bool stop() override;

	/// The player touched it during a step: it is reached right after the step, once.
	void requestStart();

	// QueueEntity: runs the work its contact rule left for after the step.
	void handleQueueMessage(EntityQueueMessage* message) override;

	// IStateble: {"IsActiv": still waiting to be reached}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// True while the checkpoint has not been reached.
	bool isActive() const { return _active; }
	int getState() const { return static_cast<int>(_state); }

	/// The level saves its state file from here.
	std::function<void(CheckPoint*)> reachedHook;

private:
	enum class State : int
	{
		Wait = 0,
		Active = 3,
		Activate = 4
	};

	void setState(State state, const char* animation);
	void startTargets();
	void stopTargets();

	State _state = State::Wait;
	bool _active = true;
	bool _startRequested = false;
	SkeletonAnimationBody* _skeleton = nullptr;
	ControllerVibration* _rumble = nullptr;
	BaseSound* _sound = nullptr;
};
