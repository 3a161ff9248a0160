#pragma once

#include "creatures/headlessfast/HeadlessFastStateController.h"

/// A fast headless sitting dormant until the stop event gets it up.
class HeadlessFastSitStateController final : public HeadlessFastStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return HeadlessFastStateId::Sit; }

	bool gettingUp = false;
};
