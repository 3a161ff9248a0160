#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess hiding her face from the player's light.
class BossPrincessHidingFromLightStateController final : public BossPrincessStateController
{
public:
	int getStateId() const override { return 17; }
	void enter() override;
	void handleEvent(int event, void* argument) override;

private:
	void onComplete() override;
	void onEvent(const std::string& name) override;
};
