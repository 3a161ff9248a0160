#pragma once

#include "player/PlayerStateController.h"

/// The player walking slowly in the hospital's real world.
class MovingRealStateController final : public PlayerStateController
{
public:
	/// The strength is kept but the walk is always the same.
	MovingRealStateController(float strength, int direction);

	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;
	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::Walking; }

private:
	void startWalk();

	[[maybe_unused]] float _strength; // kept from the caller, never read in the Real mode
	int _direction;
	bool _walking = false;
};
