/*
 * Declares the dying state, which reports its own id until the fall ends and the dead state takes
 * over.
 */
#pragma once

#include "creatures/armormonster/ArmorMonsterStateController.h"

/// An armour monster falling dead.
class ArmorMonsterDeathStateController final : public ArmorMonsterStateController
{
public:
	void enter() override;
	void exit() override { defaultExit(); }
	int getStateId() const override { return ArmorMonsterStateId::Death; }
};
