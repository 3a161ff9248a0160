#pragma once

#include "player/states/climbing/DragStateController.h"

class DraggableObject;
class b2Fixture;

/// The player walking backwards from a box or cart, dragging it along behind.
class PullingStateController final : public DragStateController
{
public:
	/// objectFixture: the part of the object held; it lies behind the facing.
	explicit PullingStateController(b2Fixture* objectFixture);

	void enter() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;

private:
	/// Finds the object behind again and sets the pose and the pace from it; false when the
	/// player let go.
	bool probe();
	/// Turns to face the object again (the walking direction flips back).
	void turnBack();
	/// Lets the object go and stands facing the way the player was walking.
	void letGo();
};
