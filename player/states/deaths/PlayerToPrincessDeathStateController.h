#pragma once

#include "player/states/deaths/PlayerDeathStateController.h"

/// The player touched by the princess: it turns to her as the change takes it; the scene carries on from there.
class PlayerToPrincessDeathStateController final : public PlayerDeathStateController
{
public:
	explicit PlayerToPrincessDeathStateController(b2Body* princess);

	void enter() override;
	void exit() override;
	void handleCommand(PlayerStateCommand* command) override;

protected:
	void step(float dt) override;

private:
	b2Body* _princess;
};
