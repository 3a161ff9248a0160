#pragma once

#include "creatures/headless/HeadlessStateController.h"

/// A headless flattened by a falling cage; out of play when the flattening ends.
class HeadlessSquashDeathStateController final : public HeadlessStateController
{
public:
	void update(float) override {}
	void enter() override;
	int getStateId() const override { return HeadlessStateId::Dead; }
};
