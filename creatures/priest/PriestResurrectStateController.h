#pragma once

#include "creatures/priest/PriestStateController.h"

/// A priest performing the ritual that raises the dead headless.
class PriestResurrectStateController final : public PriestStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return PriestStateId::Resurrect; }
};
