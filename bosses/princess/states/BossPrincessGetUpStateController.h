#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess getting up after a stun.
class BossPrincessGetUpStateController final : public BossPrincessStateController
{
public:
	int getStateId() const override { return 12; }
	void enter() override;

private:
	void onComplete() override;
	void onEvent(const std::string& name) override;
};
