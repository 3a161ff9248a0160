#pragma once

#include "bosses/moon/BossMoonStateController.h"

/// The moon shooting a comet while it keeps flying.
class BossMoonAttackShotStateController final : public BossMoonStateController
{
public:
	int getStateId() const override { return 13; }
	void enter() override;
	void exit() override;
	bool handle(int event) override;

protected:
	void onComplete() override;
	void onEvent(const std::string& name) override;
};
