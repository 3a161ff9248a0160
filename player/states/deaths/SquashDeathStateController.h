/*
 * Declares a death state without fields; its timing lives in the source file and its tools in the
 * base class.
 */
#pragma once

#include "player/states/deaths/PlayerDeathStateController.h"

/// The player flattened under something heavy.
class SquashDeathStateController final : public PlayerDeathStateController
{
public:
	SquashDeathStateController();

	void enter() override;
	void exit() override;
	void handleCommand(PlayerStateCommand* command) override;

protected:
	void step(float dt) override;

private:

};
