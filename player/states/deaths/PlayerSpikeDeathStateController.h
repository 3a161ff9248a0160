/*
 * Declares a death state that keeps no data of its own and works only with what
 * PlayerDeathStateController provides.
 */
#pragma once

#include "player/states/deaths/PlayerDeathStateController.h"

/// The player dies run through by spikes.
class PlayerSpikeDeathStateController final : public PlayerDeathStateController
{
public:
	PlayerSpikeDeathStateController();

	void enter() override;
	void exit() override;
	void handleCommand(PlayerStateCommand* command) override;

protected:
	void step(float dt) override;

private:

};
