#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess stunned and lit: the one time the knife hurts her.
class BossPrincessStanLightStateController final : public BossPrincessStateController
{
public:
	int getStateId() const override { return 16; }
	void enter() override;
	void handleEvent(int event, void* argument) override;

private:
	void onEvent(const std::string& name) override;
	void knifeHit(DamageInfo* info);
};
