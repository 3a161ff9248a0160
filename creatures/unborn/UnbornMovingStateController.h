#pragma once

#include "creatures/unborn/UnbornStateController.h"

/// An unborn walking or running after the player.
class UnbornMovingStateController final : public UnbornStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return UnbornStateId::Moving; }

	/// Facing and pace: 0.5 walks, 1.0 runs, any other factor changes neither.
	void setMove(int direction, float speedFactor);

	/// 0 none, 1 walking, 2 running.
	int mode = 0;
	int direction = 1;
	float speedFactor = 0.5f;
};
