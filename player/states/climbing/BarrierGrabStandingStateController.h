#pragma once

#include "player/PlayerStateController.h"
#include "player/states/climbing/ObjectSideProbe.h"

class DraggableObject;
class b2Fixture;

/// The player holding a box or cart with the action key, ready to push, pull or climb it.
class BarrierGrabStandingStateController final : public PlayerStateController
{
public:
	explicit BarrierGrabStandingStateController(b2Fixture* objectFixture);

	void update(float dt) override;
	/// Nothing hurts a player holding on: damage commands are not handled here.
	void handleCommand(PlayerStateCommand* command) override;

	DraggableObject* getObject() const { return _object; }
	int getPose() const { return _pose; }

private:
	void leave(PlayerStateController* next);

	b2Fixture* _objectFixture;
	DraggableObject* _object = nullptr;
	ObjectSideProbe _sideProbe;
	int _pose = 0;
	bool _left = false;
};
