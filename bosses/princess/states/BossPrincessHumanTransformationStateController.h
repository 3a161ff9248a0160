#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess, hurt while stunned, turning back and fading away.
class BossPrincessHumanTransformationStateController final : public BossPrincessStateController
{
public:
	int getStateId() const override { return 3; }
	void enter() override;
	void update(float dt) override;
	void exit() override;

private:
	void onEvent(const std::string& name) override;
	void fade();
};
