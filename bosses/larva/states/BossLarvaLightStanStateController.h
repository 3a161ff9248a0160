#pragma once

#include "bosses/larva/BossLarvaStateController.h"

/// The stunned larva breathing on the ground: the one time blows on its heart count.
class BossLarvaLightStanStateController final : public BossLarvaStateController
{
public:
	int getStateId() const override { return 11; }
	void enter() override;
	bool handle(int code, DamageInfo* info) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;

protected:
	void onEvent(const std::string& name) override;
};
