#pragma once

#include "player/states/deaths/PlayerDeathStateController.h"

/// The player dies lying on the ground, as it fell.
class LieDeathStateController final : public PlayerDeathStateController
{
public:
	explicit LieDeathStateController(bool backward);

	void enter() override;
	void exit() override;
	void handleCommand(PlayerStateCommand* command) override;

protected:
	void step(float dt) override;

private:
	bool _backward;
};
