#pragma once

#include "player/PlayerStateController.h"

#include <string>

class b2Fixture;

/// The player climbing up onto a box: the climbing animation's root bone carries the body, which
/// passes through the box until it stands on top.
class ClimbMoveStateController final : public PlayerStateController
{
public:
	/// objectFixture: the part of what the player climbs (null when unknown).
	explicit ClimbMoveStateController(b2Fixture* objectFixture = nullptr) : _objectFixture(objectFixture) {}

	/// The play report hears what is climbed.
	void enter() override;
	/// Root motion and a solid body again, listeners removed.
	void exit() override;
	void update(float dt) override;
	/// Only damage acts while climbing.
	void handleCommand(PlayerStateCommand* command) override;

	/// Between the climb's start and stop events.
	bool isCarried() const { return _carried; }

private:
	void onEvent(const std::string& name);
	/// The body passes through what it climbs (sensor) or is solid again.
	void setPassing(bool passing);
	void finish();

	b2Fixture* _objectFixture;
	bool _carried = false;
	bool _finished = false;
};
