#pragma once

#include "player/PlayerStateController.h"

/// The player held by something (a creature, a machine) until the level sets another state.
class PlayerGrabbedStateController final : public PlayerStateController
{
public:
	PlayerGrabbedStateController() = default;

	void enter() override;
	void update(float dt) override;
	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::Grabbed; }
};
