#pragma once

#include "creatures/unborn/UnbornStateController.h"

/// An unborn fading away, its pose frozen.
class UnbornDeathStateController final : public UnbornStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	int getStateId() const override { return UnbornStateId::Death; }

	float savedTimeScale = 1.0f;
};
