#pragma once

#include "player/PlayerStateController.h"

#include <functional>

/// A state a level script writes in place: each step and command goes to the script's functions.
class CustomStateController final : public PlayerStateController
{
public:
	CustomStateController() = default;

	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;
	PlayerStateTypeId getStateType() override;

	/// Empty: the body is left alone (no gravity alignment, no movement).
	std::function<void(float)> onUpdate;
	std::function<void()> onEnter;
	std::function<void()> onExit;
	/// Empty: every command is dropped, damage too.
	std::function<void(PlayerStateCommand*)> onCommand;
	/// Empty: `Other`.
	std::function<int()> onGetStateType;
};
