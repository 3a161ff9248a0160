#pragma once

#include "bosses/larva/BossLarvaStateController.h"

/// The larva crawling forward in bursts, until it is told to do something else.
class BossLarvaCrawlStateController final : public BossLarvaStateController
{
public:
	int getStateId() const override { return 6; }
	void enter() override;
	void update(float dt) override;
	void exit() override;
	bool handle(int code, DamageInfo* info) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;

protected:
	void onEvent(const std::string& name) override;

private:
	bool _moving = false;
};
