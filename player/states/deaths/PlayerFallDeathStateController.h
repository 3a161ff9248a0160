#pragma once

#include "player/states/deaths/PlayerDeathStateController.h"

/// The player thrown off its feet, sliding and then lying dead.
class PlayerFallDeathStateController final : public PlayerDeathStateController
{
public:
	PlayerFallDeathStateController(bool backward, float speed);

	void enter() override;
	void exit() override;
	void handleCommand(PlayerStateCommand* command) override;

protected:
	void step(float dt) override;

private:
	void onAnimationEnd();

	bool _backward;
	/// Metres per second.
	float _speed;
	int _phase = 0;
};
