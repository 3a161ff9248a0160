#pragma once

#include "player/PlayerStateController.h"
#include "player/states/PlayerAirDrive.h"

/// The player falling after leaving the ground without a jump, until it lands.
class FallingStateController final : public PlayerStateController
{
public:
	/// animation 0: upright ("JumpAirUp"), 1: leaning forward; airDrive: the move key still drives.
	FallingStateController(int animation, bool airDrive);

	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;

private:
	enum class Phase
	{
		Air,
		Landing,
	};

	void onComplete();

	Phase _phase = Phase::Air;
	int _animation;
	PlayerAirDrive _airDrive;
	bool _jumpQueued = false;
	float _fallTime = 0.0f;
};
