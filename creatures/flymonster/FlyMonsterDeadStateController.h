/*
 * Loops the Dead animation and adds no event handling, so nothing here leads out again.
 */
#pragma once

#include "creatures/flymonster/FlyMonsterStateController.h"

/// A dead fly monster.
class FlyMonsterDeadStateController final : public FlyMonsterStateController
{
public:
	void enter() override { play("Dead", true); }
	int getStateId() const override { return FlyMonsterStateId::Dead; }
};
