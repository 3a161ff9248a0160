#pragma once

#include "creatures/armormonster/ArmorMonsterStateController.h"

/// A stunned armour monster: only now do blows cost it life.
class ArmorMonsterStanStateController final : public ArmorMonsterStateController
{
public:
	void enter() override { play("Stan", true); }
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return ArmorMonsterStateId::Stan; }
};
