#pragma once

#include "player/PlayerStateController.h"

/// The player walking or running left or right.
class MovingStateController final : public PlayerStateController
{
public:
	/// strength: 1.0 runs, 0.5 walks, 0.05 walks slowly, 0.03 creeps; direction 1 left, 2 right.
	MovingStateController(float strength, int direction);

	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;
	PlayerStateTypeId getStateType() override;

private:
	enum class Gait
	{
		None,
		Walk,
		Run,
		SlowWalk,
		SlowestWalk,
	};

	void selectGait(float strength);
	void setGait(Gait gait, const char* animation, float speed);

	float _strength;
	int _direction;
	Gait _gait = Gait::None;
};
