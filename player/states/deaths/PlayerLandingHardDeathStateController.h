#pragma once

#include "player/states/deaths/PlayerDeathStateController.h"

/// The player dead from a landing after too long a fall.
class PlayerLandingHardDeathStateController final : public PlayerDeathStateController
{
public:
	PlayerLandingHardDeathStateController();

	void enter() override;
	void exit() override;
	void handleCommand(PlayerStateCommand* command) override;

protected:
	void step(float dt) override;

private:

};
