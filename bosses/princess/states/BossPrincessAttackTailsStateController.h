#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess lashing the ground with her tails; hits pass her by meanwhile.
class BossPrincessAttackTailsStateController final : public BossPrincessStateController
{
public:
	int getStateId() const override { return 8; }
	void enter() override;
	DamageInfo* getDamageInfo(DamageItem* item) override;

private:
	void onComplete() override;
	void onEvent(const std::string& name) override;
};
