#pragma once

#include "player/PlayerStateController.h"

class PlayerLookout;

/// The player looking through a telescope; Action ends the view once it has flown out.
class PlayerLookingTelescopeController final : public PlayerStateController
{
public:
	explicit PlayerLookingTelescopeController(PlayerLookout* telescope) : _telescope(telescope) {}

	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;
	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::LookingThroughTelescope; }

	PlayerLookout* getTelescope() const { return _telescope; }

private:
	PlayerLookout* _telescope;
};
