#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess shaking her spikes and slamming them into the ground.
class BossPrincessAttackSpikesStateController final : public BossPrincessStateController
{
public:
	int getStateId() const override { return 10; }
	void enter() override;
	void handleEvent(int event, void* argument) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;

private:
	void onComplete() override;
	void onEvent(const std::string& name) override;
};
