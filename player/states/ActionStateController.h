#pragma once

#include "player/PlayerStateController.h"

/// The player's action gesture; its "action" moment lets the level react (use, pick up, talk).
class ActionStateController final : public PlayerStateController
{
public:
	/// real: the hospital's version, which returns to the real stand and ignores damage.
	explicit ActionStateController(bool real = false);

	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;

private:
	void finish();

	bool _real;
};
