#pragma once

#include "creatures/unborn/UnbornStateController.h"

/// A dead unborn, waiting to be called into the world again.
class UnbornDeadStateController final : public UnbornStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	int getStateId() const override { return UnbornStateId::Dead; }
};
