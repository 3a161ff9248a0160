#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "world/objects/InteractionActionObject.h"

#include <functional>

class SkeletonAnimationBody;

/// A wall button pushed with the Action command; it tells the level when a push has ended and
/// returns to the rest state it was pushed in.
class Button final : public DefaultWorldObject, public InteractionActionObject
{
public:
	Button() = default;
	~Button() override = default;
	Button(const Button&) = delete;
	Button& operator=(const Button&) = delete;

	bool createView() override;
	int getType() override;

	/// 1 On, 2 Off; other numbers change nothing.
	void setState(int state);

	// InteractionActionObject: pushes a button at rest.
	bool onPlayerAction() override;

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }

	std::function<void()> onPushedOn;
	std::function<void()> onPushedOff;

private:
	enum class State : int
	{
		OffPush = 0,
		On = 1,
		Off = 2,
		OnPush = 3,
		None = 4
	};

	void show(State state, const char* animation, bool loop);
	void onSpineAnimationComplete();

	State _state = State::None;
	SkeletonAnimationBody* _skeleton = nullptr;
};
