/*
 * The passing state before Dead; it overrides no event handling, so it never calls hit itself.
 */
#pragma once

#include "creatures/flymonster/FlyMonsterStateController.h"

/// A fly monster falling dead.
class FlyMonsterDeathStateController final : public FlyMonsterStateController
{
public:
	void enter() override;
	void exit() override { defaultExit(); }
	int getStateId() const override { return FlyMonsterStateId::Death; }
};
