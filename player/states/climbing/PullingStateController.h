#pragma once

#include "player/PlayerStateController.h"
#include "player/states/climbing/ObjectSideProbe.h"

class DraggableObject;
class b2Fixture;

/// The player walking backwards from a box or cart, dragging it along behind.
class PullingStateController final : public PlayerStateController
{
public:
	/// objectFixture: the part of the object held; it lies behind the facing.
	explicit PullingStateController(b2Fixture* objectFixture);

	void enter() override;
	/// The object stops being dragged.
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;

	DraggableObject* getObject() const { return _object; }
	int getPose() const { return _pose; }

private:
	/// Finds the object behind again and sets the pose and the pace from it; false when the
	/// player let go.
	bool probe();
	/// Turns to face the object again (the walking direction flips back).
	void turnBack();
	/// Lets the object go and stands facing the way the player was walking.
	void letGo();
	void leave(PlayerStateController* next);

	b2Fixture* _objectFixture;
	DraggableObject* _object = nullptr;
	ObjectSideProbe _sideProbe;
	int _pose = 0;
	bool _left = false;
};
