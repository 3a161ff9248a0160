#pragma once

#include "bosses/larva/BossLarvaStateController.h"

/// The larva rising to throw up its flying young; nothing touches it meanwhile.
class BossLarvaFlyBirthStateController final : public BossLarvaStateController
{
public:
	int getStateId() const override { return 14; }
	void enter() override;
	bool handle(int, DamageInfo*) override { return false; }
	DamageInfo* getDamageInfo(DamageItem* item) override;

protected:
	void onComplete() override;
	void onEvent(const std::string& name) override;
};
