#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess screaming from the ground while stunned.
class BossPrincessScreamStanStateController final : public BossPrincessStateController
{
public:
	int getStateId() const override { return 20; }
	void enter() override;
	void handleEvent(int event, void* argument) override;

private:
	void onComplete() override;
	void onEvent(const std::string& name) override;
};
