#pragma once

#include "player/PlayerStateController.h"

/// The player comes out of a light, step by step as a level script leads it: unseen at first,
/// then it lands out of the glow and stands.
class PlayerLightExitStateController final : public PlayerStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;
	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::ExitingLight; }

	bool isAppearing() const { return _appearing; }

private:
	void appear();

	bool _appearing = false;
};
