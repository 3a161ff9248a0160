#pragma once

#include "creatures/spider/SpiderStateController.h"

/// One bite; it hurts between the "Attack" and "AttackEnd" events.
class SpiderAttackStateController final : public SpiderStateController
{
public:
	void enter() override;
	int getStateId() const override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	bool isDamageWindowOpen() const { return _damageWindowOpen; }

private:
	bool _damageWindowOpen = false;
};
