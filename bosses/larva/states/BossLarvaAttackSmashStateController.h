/*
 * Declares the smash state, whose window flag is set by an animation event, steers getDamageInfo
 * and can be read from outside.
 */
#pragma once

#include "bosses/larva/BossLarvaStateController.h"

/// The larva slamming its head on the ground.
class BossLarvaAttackSmashStateController final : public BossLarvaStateController
{
public:
	int getStateId() const override { return 7; }
	void enter() override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	bool isSmashWindowOpen() const { return _smashWindow; }

protected:
	void onComplete() override;
	void onEvent(const std::string& name) override;

private:
	bool _smashWindow = false;
};
