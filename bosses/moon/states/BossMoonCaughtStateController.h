#pragma once

#include "bosses/moon/BossMoonStateController.h"

/// The moon held by a catcher; it breaks out with a blow after a while.
class BossMoonCaughtStateController final : public BossMoonStateController
{
public:
	int getStateId() const override { return 11; }
	void enter() override;
	void update(float dt) override;
	bool handle(int event) override;

private:
	float _timer = 0.0f;
};
