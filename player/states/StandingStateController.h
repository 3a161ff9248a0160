#pragma once

#include "player/PlayerStateController.h"

/// The player standing on the ground: idle, at a ledge, looking up or down, or hidden in a shadow.
class StandingStateController final : public PlayerStateController
{
public:
	StandingStateController() = default;

	void enter() override;
	/// An open inventory ring closes with the standing.
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;
	/// While the ring is open only the ring's commands act; true when the command was the ring's
	/// to take. The other ground states share it.
	static bool handleInventory(Player* player, PlayerStateCommand* command);
	PlayerStateTypeId getStateType() override;

private:
	enum class SubState
	{
		None,
		Idle,
		OnEdgeForward,
		OnEdgeBack,
		LookingUp,
		LookingDown,
		Hidden,
	};

	void startIdle();
	void updateEdgePose();
	void checkBarrier();
	void dropLookTarget();
	bool knifeMode() const;

	SubState _subState = SubState::None;
};
