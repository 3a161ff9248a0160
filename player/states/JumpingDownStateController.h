#pragma once

#include "player/PlayerStateController.h"

/// The player dropping through the one-sided platform it stands on.
class JumpingDownStateController final : public PlayerStateController
{
public:
	JumpingDownStateController() = default;

	void enter() override;
	void exit() override;
	void update(float dt) override;

private:
	void onDown();
};
