/*
 * Declares the backward dodge state, which works through per-step updates and commands and reports
 * DodgingBack; its flag and timer start cleared in each new controller.
 */
#pragma once

#include "player/PlayerStateController.h"

/// A quick jump backwards; the player keeps looking ahead.
class PlayerDodgeBackStateController final : public PlayerStateController
{
public:
	PlayerDodgeBackStateController() = default;

	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;
	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::DodgingBack; }

private:
	bool _dashing = false;
	float _elapsed = 0.0f;
};
