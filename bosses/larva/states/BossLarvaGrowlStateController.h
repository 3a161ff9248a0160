#pragma once

#include "bosses/larva/BossLarvaStateController.h"

/// The larva rearing up to growl and spit.
class BossLarvaGrowlStateController final : public BossLarvaStateController
{
public:
	int getStateId() const override { return 5; }
	void enter() override;
	DamageInfo* getDamageInfo(DamageItem* item) override;

protected:
	void onComplete() override;
	void onEvent(const std::string& name) override;
};
