#pragma once

#include "creatures/headless/HeadlessStateController.h"

/// A headless sitting dormant until the stop event gets it up.
class HeadlessSitStateController final : public HeadlessStateController
{
public:

	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return HeadlessStateId::Sit; }

	bool gettingUp = false;
};
