#pragma once

#include "player/PlayerStateController.h"
#include "player/states/PlayerAirDrive.h"

#include <box2d/b2_math.h>

/// The player tossed into the air by something (a mushroom), until it lands.
class MushroomJumpStateController final : public PlayerStateController
{
public:
	/// World axes, metres per second.
	explicit MushroomJumpStateController(const b2Vec2& tossVelocity);

	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;

private:
	enum class Phase
	{
		Air,
		Landing,
	};

	void onComplete();

	b2Vec2 _tossVelocity;
	Phase _phase = Phase::Air;
	PlayerAirDrive _airDrive;
};
