/*
 * Loops the dead pose; the handler stops steering once it reads this state's id.
 */
#pragma once

#include "creatures/armormonster/ArmorMonsterStateController.h"

/// A dead armour monster.
class ArmorMonsterDeadStateController final : public ArmorMonsterStateController
{
public:
	void enter() override { play("Dead", true); }
	int getStateId() const override { return ArmorMonsterStateId::Dead; }
};
