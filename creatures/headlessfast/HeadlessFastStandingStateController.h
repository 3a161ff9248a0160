#pragma once

#include "creatures/headlessfast/HeadlessFastStateController.h"

/// A fast headless standing still, ready to walk, swing or dash.
class HeadlessFastStandingStateController final : public HeadlessFastStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return HeadlessFastStateId::Standing; }
};
