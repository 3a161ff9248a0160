#pragma once

#include "player/PlayerStateController.h"
#include "player/states/PlayerAirDrive.h"

/// The player jumping from the ground: the take-off, the flight (cut short when the key is let
/// go early), the landing, and a jump again when the key is held through the landing.
class JumpingStateController final : public PlayerStateController
{
public:
	JumpingStateController() = default;

	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;
	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::Jumping; }

private:
	enum class Phase
	{
		Start,
		Air,
		Landing,
	};

	void startJump();
	void pushGround();
	void takeOff();
	void onComplete();
	void updateAirAnimation();
	bool movingSideways() const;

	Phase _phase = Phase::Start;
	PlayerAirDrive _airDrive;
	bool _jumpQueued = false;
	bool _jumpReleased = false;
	float _fallTime = 0.0f;
};
