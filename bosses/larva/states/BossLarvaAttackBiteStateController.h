/*
 * Declares the lunge state, which keeps the base handle and so refuses codes other than damage.
 */
#pragma once

#include "bosses/larva/BossLarvaStateController.h"

/// The larva lunging forward with a bite.
class BossLarvaAttackBiteStateController final : public BossLarvaStateController
{
public:
	int getStateId() const override { return 8; }
	void enter() override;
	void update(float dt) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;

protected:
	void onComplete() override;
	void onEvent(const std::string& name) override;

private:
	// True between the move_start and move_stop events.
	bool _moving = false;
};
