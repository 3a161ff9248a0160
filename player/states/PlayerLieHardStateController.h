#pragma once

#include "player/PlayerStateController.h"

/// The player lying after a hard landing, set by a level script, until a key gets it up.
class PlayerLieHardStateController final : public PlayerStateController
{
public:
	explicit PlayerLieHardStateController(bool backward);

	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;
	PlayerStateTypeId getStateType() override;

private:
	enum class Phase
	{
		Lying,
		GettingUp,
	};

	bool _backward;
	Phase _phase = Phase::Lying;
};
