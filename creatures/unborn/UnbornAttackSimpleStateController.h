/*
 * Declares the punch state, whose getDamageInfo answers null unless damageWindowOpen is set.
 */
#pragma once

#include "creatures/unborn/UnbornStateController.h"

/// An unborn's punch.
class UnbornAttackSimpleStateController final : public UnbornStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	int getStateId() const override { return UnbornStateId::AttackSimple; }

	// True from damage_start to damage_end; enter clears it.
	bool damageWindowOpen = false;
};
