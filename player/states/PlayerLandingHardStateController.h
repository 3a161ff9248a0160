#pragma once

#include "player/PlayerStateController.h"

/// The player after a hard fall: lands, lies, and gets up on the jump or look-up key.
class PlayerLandingHardStateController final : public PlayerStateController
{
public:
	PlayerLandingHardStateController() = default;

	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;
	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::LandingHard; }

private:
	enum class Phase
	{
		Landing,
		Lying,
		GettingUp,
	};

	void onComplete();

	Phase _phase = Phase::Landing;
};
