#pragma once

#include "creatures/unborn/UnbornStateController.h"

/// An unborn's jumping lunge; it moves only between its move events.
class UnbornAttackJumpStateController final : public UnbornStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	int getStateId() const override { return UnbornStateId::AttackJump; }

	bool damageWindowOpen = false;
	bool moving = false;
};
