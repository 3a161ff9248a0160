#pragma once

#include "player/states/deaths/PlayerDeathStateController.h"

/// The player burnt to ashes by a dark wave, sliding away from it as it crumbles.
class PlayerDarkWaveDeathAshesStateController final : public PlayerDeathStateController
{
public:
	explicit PlayerDarkWaveDeathAshesStateController(int side);

	void enter() override;
	void exit() override;
	void handleCommand(PlayerStateCommand* command) override;
	int getSide() const { return _side; }
protected:
	void step(float dt) override;

private:
	/// 1 left, 2 right.
	int _side;
};
