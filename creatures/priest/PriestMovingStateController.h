/*
 * Declares the walking state, which answers commands with a turn, a strike or a stop while the
 * walk loops.
 */
#pragma once

#include "creatures/priest/PriestStateController.h"

/// A priest walking along its facing.
class PriestMovingStateController final : public PriestStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return PriestStateId::Moving; }
};
