#pragma once

#include "player/PlayerStateController.h"

/// The player shaking in place for a while, then standing or walking on the way it faces.
class ShakeStateController final : public PlayerStateController
{
public:
	/// Seconds; 0 shakes until another state is set.
	explicit ShakeStateController(float duration);

	void enter() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;

private:
	float _duration;
	float _elapsed = 0.0f;
	bool _moveRequested = false;
};
