#pragma once

#include "player/PlayerStateController.h"

/// The player turns into the princess in the final scene and holds the last pose.
class PlayerToPrincessStateController final : public PlayerStateController
{
public:

	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;
	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::BecomingPrincess; }

};
