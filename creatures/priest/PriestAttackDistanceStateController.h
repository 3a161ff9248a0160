#pragma once

#include "creatures/priest/PriestStateController.h"

/// A priest slamming its crook on the ground at a player a little farther off.
class PriestAttackDistanceStateController final : public PriestStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleEvent(int event, void* argument) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	int getStateId() const override { return PriestStateId::AttackDistance; }

	bool attackWindow = false;
};
