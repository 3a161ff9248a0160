#pragma once

#include "player/states/scripted/TeleportingInStateController.h"

/// The player fading back in where the teleport let it out, then standing.
class TeleportingOutStateController final : public TeleportingInStateController
{
public:
	TeleportingOutStateController() = default;

	void enter() override;
	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::TeleportingOut; }
};
