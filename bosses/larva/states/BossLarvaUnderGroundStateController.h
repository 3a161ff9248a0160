#pragma once

#include "bosses/larva/BossLarvaStateController.h"

/// The larva hidden under the ground: its main body is off until it comes up.
class BossLarvaUnderGroundStateController final : public BossLarvaStateController
{
public:
	int getStateId() const override { return 4; }
	void enter() override;
	void update(float) override {}
	void exit() override;
	bool handle(int code, DamageInfo* info) override;
};
