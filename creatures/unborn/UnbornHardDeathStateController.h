#pragma once

#include "creatures/unborn/UnbornStateController.h"

/// An unborn shrinking to nothing in a burst after a strong blow.
class UnbornHardDeathStateController final : public UnbornStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	int getStateId() const override { return UnbornStateId::Death; }
};
