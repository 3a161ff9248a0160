/*
 * Declares the dive-down state, which keeps the base handle: damage is still judged during the
 * dive, other codes are refused.
 */
#pragma once

#include "bosses/larva/BossLarvaStateController.h"

/// The larva burrowing back into the ground.
class BossLarvaDiveDownStateController final : public BossLarvaStateController
{
public:
	int getStateId() const override { return 2; }
	void enter() override;
	DamageInfo* getDamageInfo(DamageItem* item) override;

protected:
	void onComplete() override;
	void onEvent(const std::string& name) override;
};
