#pragma once

#include "player/PlayerStateController.h"

/// The player falling for so long that the landing hurts, or kills when it lasted long enough.
class PlayerFallingHardStateController final : public PlayerStateController
{
public:
	PlayerFallingHardStateController() = default;

	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;
	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::FallingHard; }

private:
	float _fallTime = 0.0f;
};
