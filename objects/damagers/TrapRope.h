#pragma once

#include "world/objects/DefaultWorldObject.h"

class SkeletonAnimationBody;
class b2Body;

/// The rope a trap hangs from: it waits, lets the trap go, then hangs slack.
class TrapRope final : public DefaultWorldObject
{
public:
	TrapRope() = default;
	~TrapRope() override = default;
	TrapRope(const TrapRope&) = delete;
	TrapRope& operator=(const TrapRope&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }

	void wait();
	void startAction();
	void finish();

	// {"State": 0 waiting, 1 letting go, 2 slack}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return false; }

	int getState() const { return static_cast<int>(_state); }

private:
	enum class State : int
	{
		Wait = 0,
		Action = 1,
		After = 2
	};

	SkeletonAnimationBody* _skeleton = nullptr;
	State _state = State::Wait;
	b2Body* _mainBody = nullptr;
};
