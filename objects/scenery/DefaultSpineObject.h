#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <functional>

class SkeletonAnimationBody;
class SoundCommand;

/// A piece of scenery that is on or off (a lamp, a machine), with optional turning animations;
/// the level switches it and hears each change.
class DefaultSpineObject final : public DefaultWorldObject
{
public:
	DefaultSpineObject() = default;
	~DefaultSpineObject() override = default;
	DefaultSpineObject(const DefaultSpineObject&) = delete;
	DefaultSpineObject& operator=(const DefaultSpineObject&) = delete;

	bool createView() override;
	int getType() override;

	void setOn();
	void setOff();
	/// Through the turning animation when the skeleton has one, else at once.
	void turnOn();
	void turnOff();

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }
	bool hasTurningAnimations() const { return _hasTurningAnimations; }

	std::function<void()> onOff;
	std::function<void()> onOn;
	std::function<void()> onTurningOff;
	std::function<void()> onTurningOn;

private:
	enum class State : int
	{
		On = 0,
		Off = 1,
		TurningOn = 2,
		TurningOff = 3
	};

	void enter(State state, const char* animation, bool loop, const std::function<void()>& hook);

	SkeletonAnimationBody* _skeleton = nullptr;
	State _state = State::Off;
	bool _hasTurningAnimations = false;
	SoundCommand* _onSound = nullptr;
	SoundCommand* _offSound = nullptr;
	SoundCommand* _turnedOnSound = nullptr;
	SoundCommand* _turnedOffSound = nullptr;
};
