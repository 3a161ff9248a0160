#pragma once

#include "bosses/larva/BossLarvaStateController.h"

/// The larva resting above ground, waiting for its next order.
class BossLarvaLieStateController final : public BossLarvaStateController
{
public:
	int getStateId() const override { return 1; }
	void enter() override;
	void exit() override {}
	bool handle(int code, DamageInfo* info) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
};
