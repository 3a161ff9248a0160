#pragma once

#include "creatures/larvasmall/LarvaSmallStateController.h"

/// A spawned small larva lying still on its first frame before it hatches.
class LarvaSmallAppearingStateController final : public LarvaSmallStateController
{
public:
	void update(float dt) override;
	void enter() override;
	int getStateId() const override { return LarvaSmallStateId::Appearing; }

	float elapsed = 0.0f;
	float waitTime = 0.0f;
};
