#pragma once

#include "creatures/headlessfast/HeadlessFastStateController.h"

/// A fast headless out of play: bodies inactive, no fixed update, hidden.
class HeadlessFastNoneStateController final : public HeadlessFastStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	int getStateId() const override { return HeadlessFastStateId::None; }
};
