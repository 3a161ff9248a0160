#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <functional>

class BaseSound;
class SkeletonAnimationBody;

/// An altar that shows a ghost when the level asks and then stays activated.
class Altar final : public DefaultWorldObject
{
public:
	Altar() = default;
	~Altar() override = default;
	Altar(const Altar&) = delete;
	Altar& operator=(const Altar&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }

	void showGhost();
	/// Activated at once, without the hook or the sound.
	void activate();
	/// Waiting again for an offering.
	void setEmpty();

	// IStateble: {"State": state number}, unless the level keeps the altar itself.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return _stateSaved; }
	bool hasPhysicsState() override { return false; }
	void setStateSaved(bool saved) { _stateSaved = saved; }

	int getState() const { return static_cast<int>(_state); }

	std::function<void(Altar*)> onActivated;

private:
	enum class State : int
	{
		Ghost = 0,
		Empty = 1,
		Activated = 2
	};

	void setState(State state, const char* animation, bool loop);

	b2Body* _mainBody = nullptr;
	State _state = State::Empty;
	SkeletonAnimationBody* _skeleton = nullptr;
	BaseSound* _sound = nullptr;
	bool _stateSaved = true;
};
