#pragma once

#include "player/states/climbing/DragStateController.h"

class DraggableObject;
class b2Fixture;

/// The player leaning into a box or cart and walking it along the ground.
class PushingStateController final : public DragStateController
{
public:
	/// objectFixture: the part of the object the player found ahead.
	explicit PushingStateController(b2Fixture* objectFixture);

	void enter() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;
	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::Pushing; }

	/// Farther than this (metres along the side rays) the object is out of reach.
	static constexpr float kReach = ObjectSideProbe::kReach;

private:
	/// Finds the object ahead again and sets the pose and the pace from it; false when the
	/// player had to let go.
	bool probe();
	/// Back to holding the object when the action key is held, else to standing at it.
	void stop();

	bool _grabHeld = false;
};
