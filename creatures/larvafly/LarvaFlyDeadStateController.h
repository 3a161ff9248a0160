#pragma once

#include "creatures/larvafly/LarvaFlyStateController.h"

/// A dead fly larva lying until the pool reuses it.
class LarvaFlyDeadStateController final : public LarvaFlyStateController
{
public:
	void enter() override { play("Dead", false); }
	int getStateId() const override { return LarvaFlyStateId::Dead; }
};
