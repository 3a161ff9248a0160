#pragma once

#include "player/PlayerStateController.h"

/// The player in the waking world standing against a wall: it only leans on it, and turns away
/// or stands again once the wall is gone.
class BarrierStandingRealStateController final : public PlayerStateController
{
public:
	BarrierStandingRealStateController() = default;

	void enter() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;

	int getPose() const { return _pose; }

private:
	int _pose = 0;
};
