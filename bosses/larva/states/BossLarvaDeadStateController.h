#pragma once

#include "bosses/larva/BossLarvaStateController.h"

/// The dead larva: it lies still and does nothing more.
class BossLarvaDeadStateController final : public BossLarvaStateController
{
public:
	int getStateId() const override { return 17; }
	void enter() override;
	void update(float) override {}
	void exit() override {}
	bool handle(int, DamageInfo*) override { return false; }
};
