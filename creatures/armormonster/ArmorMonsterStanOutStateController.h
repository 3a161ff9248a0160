/*
 * Declares the recovery state, in which damage already meets the barrier rule again and move or
 * attack orders are ignored.
 */
#pragma once

#include "creatures/armormonster/ArmorMonsterStateController.h"

/// An armour monster shaking off its stun.
class ArmorMonsterStanOutStateController final : public ArmorMonsterStateController
{
public:
	void enter() override;
	void exit() override { defaultExit(); }
	void handleEvent(int event, void* argument) override { takeHit(event, argument); }
	int getStateId() const override { return ArmorMonsterStateId::StanOut; }
};
