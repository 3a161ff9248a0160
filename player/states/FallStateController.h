#pragma once

#include "player/PlayerStateController.h"

/// The player knocked over forwards or backwards: pushed along while falling, lying for a time
/// or until a key, then getting up.
class FallStateController final : public PlayerStateController
{
public:
	/// pushSpeed 0: no push; lieTime 0: lies until a key.
	FallStateController(bool backward, float pushSpeed, float lieTime);

	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;
	PlayerStateTypeId getStateType() override;

private:
	enum class Phase
	{
		Falling,
		Lying,
		GettingUp,
	};

	void getUp();
	void onComplete();
	void flipFacing();

	bool _backward;
	float _pushSpeed;
	float _lieTime;
	float _lieTimer = 0.0f;
	Phase _phase = Phase::Falling;
};
