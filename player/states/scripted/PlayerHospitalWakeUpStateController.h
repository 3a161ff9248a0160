#pragma once

#include "player/PlayerStateController.h"

/// The player wakes up in the hospital bed and then stands in the real world.
class PlayerHospitalWakeUpStateController final : public PlayerStateController
{
public:

	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;
	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::HospitalWakingUp; }

};
