#pragma once

#include "player/PlayerStateController.h"

/// The player standing in the hospital's real world: no jumps, no hiding, no weapons.
class StandingRealStateController final : public PlayerStateController
{
public:
	StandingRealStateController() = default;

	void enter() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;
	PlayerStateTypeId getStateType() override;

private:
	enum class SubState
	{
		Idle,
		OnEdgeForward,
		OnEdgeBack,
		LookingUp,
		LookingDown,
	};

	void startIdle();

	SubState _subState = SubState::Idle;
};
