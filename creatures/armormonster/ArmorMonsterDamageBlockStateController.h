#pragma once

#include "creatures/armormonster/ArmorMonsterStateController.h"

/// An armour monster whose barrier turns a blow aside.
class ArmorMonsterDamageBlockStateController final : public ArmorMonsterStateController
{
public:
	void enter() override;
	void exit() override { defaultExit(); }
	int getStateId() const override { return ArmorMonsterStateId::DamageBlock; }
};
