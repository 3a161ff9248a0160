#pragma once

#include "player/states/deaths/PlayerDeathStateController.h"

/// The player struck down by a falling ceiling; the body drops and stays where it lands.
class PlayerDeadlyCeilingDeathStateController final : public PlayerDeathStateController
{
public:
	PlayerDeadlyCeilingDeathStateController();

	void enter() override;
	void exit() override;
	void handleCommand(PlayerStateCommand* command) override;

protected:
	void step(float dt) override;

private:

};
