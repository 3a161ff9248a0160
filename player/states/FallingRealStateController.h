#pragma once

#include "player/PlayerStateController.h"
#include "player/states/PlayerAirDrive.h"

/// The player falling in the hospital's real world: no hard falls, no jump queue.
class FallingRealStateController final : public PlayerStateController
{
public:
	FallingRealStateController(int animation, bool airDrive);

	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;

private:
	int _animation;
	bool _landing = false;
	PlayerAirDrive _airDrive;
};
