#pragma once

#include "player/states/attacks/PlayerAttackStateController.h"

/// The knife driven into the ground with a dark wave; nothing the player presses cuts it short.
class PlayerKnifeStrongAttackStateController final : public PlayerAttackStateController
{
public:
	PlayerKnifeStrongAttackStateController();

	void exit() override;
	void handleCommand(PlayerStateCommand* command) override;

protected:
	void begin() override;
	void onSwingEvent(const std::string& name) override;
};
