#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess pounding at a player standing on something high.
class BossPrincessAttackPileStateController final : public BossPrincessStateController
{
public:
	int getStateId() const override { return 9; }
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;

private:
	void onComplete() override;
};
