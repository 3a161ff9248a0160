/*
 * Declares the death state, which refuses every code, damage included, so a further hit cannot
 * start the death again through it.
 */
#pragma once

#include "bosses/larva/BossLarvaStateController.h"

/// The larva's heart bursting.
class BossLarvaDeathStateController final : public BossLarvaStateController
{
public:
	int getStateId() const override { return 16; }
	void enter() override;
	bool handle(int, DamageInfo*) override { return false; }

protected:
	void onComplete() override;
	void onEvent(const std::string& name) override;
};
