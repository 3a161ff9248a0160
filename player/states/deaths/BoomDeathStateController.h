/*
 * Declares the death that bursts into parts at once and reports its end by timer, deaf to
 * commands.
 */
#pragma once

#include "player/states/deaths/PlayerDeathStateController.h"

/// The player blown to pieces.
class BoomDeathStateController final : public PlayerDeathStateController
{
public:
	BoomDeathStateController();

	void enter() override;
	void exit() override;
	void handleCommand(PlayerStateCommand* command) override;

protected:
	void step(float dt) override;

private:

};
