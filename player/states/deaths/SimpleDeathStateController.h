#pragma once

#include "player/states/deaths/PlayerDeathStateController.h"

/// The player falls down dead where it stands, over backward when there is room.
class SimpleDeathStateController final : public PlayerDeathStateController
{
public:
	explicit SimpleDeathStateController(bool fallOver);

	void enter() override;
	void exit() override;
	void handleCommand(PlayerStateCommand* command) override;

protected:
	void step(float dt) override;

private:
	bool _fallOver;
};
