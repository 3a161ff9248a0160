#pragma once

#include "creatures/priest/PriestStateController.h"

/// A priest striking with its fist at a close player.
class PriestAttackCloseStateController final : public PriestStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleEvent(int event, void* argument) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	int getStateId() const override { return PriestStateId::AttackClose; }

	bool attackWindow = false;
};
