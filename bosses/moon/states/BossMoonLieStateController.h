#pragma once

#include "bosses/moon/BossMoonStateController.h"

/// The fallen moon lying on the ground before its last blow.
class BossMoonLieStateController final : public BossMoonStateController
{
public:
	int getStateId() const override { return 16; }
	void enter() override;
	bool handle(int event) override;
};
