#pragma once

#include "creatures/larvafly/LarvaFlyStateController.h"

/// A fly larva that hit the ground, dying where it fell.
class LarvaFlyDeathStateController final : public LarvaFlyStateController
{
public:
	void update(float dt) override;
	void enter() override;
	int getStateId() const override { return LarvaFlyStateId::Death; }
};
