#pragma once

#include "player/PlayerStateController.h"

/// The player standing against a wall or a box ahead. Grabbing, pushing, pulling and climbing
/// come with their own states later; for now the player only turns away, jumps, or stands again
/// once the wall is gone.
class BarrierStandingStateController final : public PlayerStateController
{
public:
	/// real: the hospital's version, which goes back to the real stand.
	explicit BarrierStandingStateController(bool real = false) : _real(real) {}

	void enter() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;

private:
	bool wallAhead() const;
	void leave();
	/// Into a pushable object ahead that can move that way (1 left, 2 right).
	void startPushing(int direction);

	bool _real;
};
