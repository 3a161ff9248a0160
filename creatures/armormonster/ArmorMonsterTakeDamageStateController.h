/*
 * Declares the flinch state, where a further blow goes to the barrier rule, not the stunned one,
 * until the animation ends.
 */
#pragma once

#include "creatures/armormonster/ArmorMonsterStateController.h"

/// A stunned armour monster flinching from a blow.
class ArmorMonsterTakeDamageStateController final : public ArmorMonsterStateController
{
public:
	void enter() override;
	void exit() override { defaultExit(); }
	void handleEvent(int event, void* argument) override { takeHit(event, argument); }
	int getStateId() const override { return ArmorMonsterStateId::TakeDamage; }
};
