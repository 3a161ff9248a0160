#pragma once

#include "player/PlayerStateController.h"

/// The player collapses in the hospital; the scene's script goes on when the fall has played.
class PlayerHospitalFallStateController final : public PlayerStateController
{
public:

	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;
	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::HospitalFalling; }

};
