#pragma once

#include "player/PlayerStateController.h"

/// The player goes into a light, step by step as a level script leads it: it looks up, the aura
/// rises around it and it dissolves.
class PlayerLightEnterStateController final : public PlayerStateController
{
public:
	void enter() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;
	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::EnteringLight; }

private:
	void dissolve();
};
