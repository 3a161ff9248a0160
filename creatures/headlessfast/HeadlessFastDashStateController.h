#pragma once

#include "creatures/headlessfast/HeadlessFastStateController.h"

/// A fast headless lunging forward; it moves only between the dash events.
class HeadlessFastDashStateController final : public HeadlessFastStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return HeadlessFastStateId::Dash; }

	bool moving = false;
};
