#pragma once

#include "bosses/moon/BossMoonStateController.h"

/// The moon asleep, circling the planet until a catcher takes it.
class BossMoonSleepStateController final : public BossMoonStateController
{
public:
	int getStateId() const override { return 2; }
	void enter() override;
	void exit() override;
	bool handle(int event) override;
};
