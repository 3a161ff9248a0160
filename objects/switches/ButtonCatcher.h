#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "world/objects/InteractionActionObject.h"

#include <functional>

class SkeletonAnimationBody;

/// A wall button of the catcher machine: a push tells the level at once, with the button.
class ButtonCatcher final : public DefaultWorldObject, public InteractionActionObject
{
public:
	ButtonCatcher() = default;
	~ButtonCatcher() override = default;
	ButtonCatcher(const ButtonCatcher&) = delete;
	ButtonCatcher& operator=(const ButtonCatcher&) = delete;

	bool createView() override;
	int getType() override;

	virtual void setOff();
	virtual void setOffPush();
	virtual void setOn();
	virtual void setOnPush();

	// InteractionActionObject: pushes a button at rest and tells the level.
	bool onPlayerAction() override;

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }

	std::function<void(ButtonCatcher*)> onPushedOn;
	std::function<void(ButtonCatcher*)> onPushedOff;

private:
	enum class State : int
	{
		Off = 0,
		OffPush = 1,
		On = 2,
		OnPush = 3
	};

	void show(State state, const char* animation, bool loop);
	void onSpineAnimationComplete();

	State _state = State::Off;
	SkeletonAnimationBody* _skeleton = nullptr;
};
