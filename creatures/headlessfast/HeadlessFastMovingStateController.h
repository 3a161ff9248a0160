#pragma once

#include "creatures/headlessfast/HeadlessFastStateController.h"

/// A fast headless walking along its facing until it meets a wall or is stopped.
class HeadlessFastMovingStateController final : public HeadlessFastStateController
{
public:
	explicit HeadlessFastMovingStateController(int direction) : direction(direction) {}

	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return HeadlessFastStateId::Moving; }

	int direction;
};
