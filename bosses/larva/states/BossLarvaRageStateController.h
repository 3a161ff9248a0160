#pragma once

#include "bosses/larva/BossLarvaStateController.h"

/// The enraged larva slamming its head again and again; it ignores hits and light.
class BossLarvaRageStateController final : public BossLarvaStateController
{
public:
	int getStateId() const override { return 15; }
	void enter() override;
	bool handle(int, DamageInfo*) override { return false; }
	DamageInfo* getDamageInfo(DamageItem* item) override;

protected:
	void onComplete() override;
	void onEvent(const std::string& name) override;

private:
	int _groundHits = 0;
	bool _smashWindow = false;
};
