#pragma once

#include "creatures/unborn/UnbornStateController.h"

/// An unborn not yet called into the world: hidden, still, out of the fixed update.
class UnbornNoneStateController final : public UnbornStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	int getStateId() const override { return UnbornStateId::None; }
};
