#pragma once

#include "player/PlayerStateController.h"

/// The player fading out as a teleport takes it in; held still until the teleport lets it out.
class TeleportingInStateController : public PlayerStateController
{
public:
	TeleportingInStateController() = default;

	void enter() override;
	void exit() override;
	/// Upright, and the body held still: nothing may push it while it is gone.
	void update(float dt) override;
	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::TeleportingIn; }

protected:
	/// Tag of the fade this state runs on the skeleton, stopped when the state ends.
	static constexpr int kFadeTag = 0x7e1e;
};
