#pragma once

#include "player/PlayerStateController.h"

class BodyMovementController;
class b2Fixture;

/// The player standing against a wall or a box ahead: from here it grabs, pushes or climbs the
/// box, or turns away, jumps, or stands again once nothing is ahead.
class BarrierStandingStateController final : public PlayerStateController
{
public:
	BarrierStandingStateController() = default;

	void enter() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;

	int getPose() const { return _pose; }
	/// The pushable fixture last searched for ahead (grabbable or climbable), or null.
	b2Fixture* getObjectFixture() const { return _objectFixture; }

	/// The lean for what the facing side's wall probes meet: 2 (tall) when the high probe hits,
	/// 1 (small) for the middle or low one, 0 when nothing is there.
	static int wallPose(const BodyMovementController& movement);

private:
	/// The first fixture ahead, from the high probe down, whose pushable owner lets itself be
	/// grabbed (or climbed); stored in `_objectFixture`.
	b2Fixture* searchAhead(bool climbable);
	/// Into a pushable object ahead that can move that way (1 left, 2 right).
	void startPushing(int direction);

	b2Fixture* _objectFixture = nullptr;
	int _pose = 0;
};
