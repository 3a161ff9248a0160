#pragma once

#include "creatures/larvafly/LarvaFlyStateController.h"

/// A fly larva waiting hidden in the pool: body off, not stepped.
class LarvaFlyNoneStateController final : public LarvaFlyStateController
{
public:
	void enter() override;
	void exit() override;
	int getStateId() const override { return LarvaFlyStateId::None; }
};
