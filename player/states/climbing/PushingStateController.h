#pragma once

#include "player/PlayerStateController.h"
#include "player/states/climbing/ObjectSideProbe.h"

class DraggableObject;
class b2Fixture;

/// The player leaning into a box or cart and walking it along the ground.
class PushingStateController final : public PlayerStateController
{
public:
	/// objectFixture: the part of the object the player found ahead.
	explicit PushingStateController(b2Fixture* objectFixture);

	void enter() override;
	/// The object stops being dragged.
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;
	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::Pushing; }

	DraggableObject* getObject() const { return _object; }
	int getPose() const { return _pose; }

	/// Farther than this (metres along the side rays) the object is out of reach.
	static constexpr float kReach = ObjectSideProbe::kReach;

private:
	/// Finds the object ahead again and sets the pose and the pace from it; false when the
	/// player had to let go.
	bool probe();
	/// Back to holding the object when the action key is held, else to standing at it.
	void stop();
	/// Leaves for another state once; later switches in the same step are dropped.
	void leave(PlayerStateController* next);

	b2Fixture* _objectFixture;
	DraggableObject* _object = nullptr;
	ObjectSideProbe _sideProbe;
	int _pose = 0;
	bool _grabHeld = false;
	bool _left = false;
};
