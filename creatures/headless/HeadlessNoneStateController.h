#pragma once

#include "creatures/headless/HeadlessStateController.h"

/// A headless out of play: bodies inactive, no fixed update, hidden.
class HeadlessNoneStateController final : public HeadlessStateController
{
public:
	void update(float) override {}
	void enter() override;
	void exit() override;
	int getStateId() const override { return HeadlessStateId::None; }
};
