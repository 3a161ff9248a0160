#pragma once

#include "creatures/armormonster/ArmorMonsterStateController.h"

/// An armour monster's three-swing attack: a smash, a ground scratch, a heavy smash.
class ArmorMonsterAttackStateController final : public ArmorMonsterStateController
{
public:
	void enter() override;
	void exit() override { defaultExit(); }
	void handleEvent(int event, void* argument) override { takeHit(event, argument); }
	DamageInfo* getDamageInfo(DamageItem* item) override;
	int getStateId() const override { return ArmorMonsterStateId::Attack; }

	bool arm1Active = false;
	bool arm2Active = false;
	int swingCount = 0;

private:
	void onSpineEvent(const std::string& name);
};
