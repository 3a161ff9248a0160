#pragma once

#include "bosses/moon/BossMoonStateController.h"

/// The woken moon growling; the level script chooses what follows.
class BossMoonGrowlStateController final : public BossMoonStateController
{
public:
	int getStateId() const override { return 4; }
	void enter() override;
	void exit() override;

protected:
	void onComplete() override;
	void onEvent(const std::string& name) override;
};
