#pragma once

#include "creatures/unborn/UnbornStateController.h"

/// An unborn rising out of the ground beside the player.
class UnbornAppearingStateController final : public UnbornStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return UnbornStateId::Appearing; }
};
