#pragma once

#include "creatures/spider/SpiderStateController.h"

/// Asleep up in its web until woken.
class SpiderSleepingUpStateController final : public SpiderStateController
{
public:
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
