#pragma once

#include "creatures/unborn/UnbornStateController.h"

/// An unborn waiting for its next move.
class UnbornStandingStateController final : public UnbornStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return UnbornStateId::Standing; }
};
