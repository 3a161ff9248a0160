#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess screaming her unborn children out of the ground.
class BossPrincessScreamSummonStateController final : public BossPrincessStateController
{
public:
	int getStateId() const override { return 19; }
	void enter() override;

private:
	void onComplete() override;
	void onEvent(const std::string& name) override;
};
