#pragma once

#include "bosses/moon/BossMoonStateController.h"

/// The moon flying round the planet, waiting for the battle handler's next attack.
class BossMoonFlyStateController final : public BossMoonStateController
{
public:
	int getStateId() const override { return 5; }
	void enter() override;
	bool handle(int event) override;
};
